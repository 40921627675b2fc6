#pragma once

#include <cstdint>
#include <string>

// The reply body for one file: the records of the sources asked for (wire::Source bits), read
// with Exiv2 (photos) and TagLib (music). A file of a type the library does not know has no
// records of that source; one it knows but cannot parse gets Unreadable.
std::string ReadFileFields(const std::string& path, std::uint8_t sources);

// Once, before the first file: libraries' own warnings off, every format Exiv2 offers on.
void SetUpReaders();
