#pragma once

#include <cstddef>

// Hints about the pages of a large block of memory, for the whole pages inside `size` bytes at
// `at`; where the system does not take a hint, the pages are made as without it, when first
// written.

// The size of a huge page on the machines we run on (x86-64, arm64 with 4 KiB pages).
constexpr std::size_t kHugePage = std::size_t(2) << 20;

// The pages made huge (2 MiB) where the system gives them: a fault for each 2 MiB instead of
// each 4 KiB, which on a machine whose fresh pages are dear are most of filling a large block.
void AskForHugePages(void* at, std::size_t size);

// The pages made now, in one call instead of a fault each.
void MakePages(void* at, std::size_t size);
