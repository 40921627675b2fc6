#pragma once

#include "interpreter/ScriptParser.h"

#include <cstddef>
#include <string>

// Reading a script with bounds, so that no input can exhaust memory or hang the run: only a
// regular file (a FIFO or device is refused at once, without waiting on it), at most
// kLargestScript bytes, no line longer than kLongestLine.
inline constexpr std::size_t kLargestScript = std::size_t(64) << 20;
inline constexpr std::size_t kLongestLine = std::size_t(16) << 10;

// The whole script into `content`; empty text, or why it is refused, as a sentence.
std::string ReadScript(const char* path, ScriptText& content);
