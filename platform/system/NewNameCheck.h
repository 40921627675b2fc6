#pragma once

#include <string_view>

// The one place that decides whether a new name can be given to a file in its own folder, as
// the desktop shell decides it: a bare name, not empty, not "." or "..", without "/" (that would
// move the file to another folder) and without NUL (the system would cut the name there).
// Takes the name as the system stores it; returns the reason as a sentence, or an empty text
// when the name can be used.
std::string_view NewNameRefusal(std::string_view newName);
