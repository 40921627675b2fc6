#pragma once

// Blocks of 128 KiB and more get pages of their own, given back to the system as soon as they
// are freed. glibc otherwise raises that threshold to the largest block freed so far (up to
// 32 MB): once the window has let go of a big list, the next batch's plan and tables of the same
// size come from the heap, and the pages of those freed stay with the process, so the peak of
// memory grows by every table a batch holds for a moment. Called once, at the start.
void GiveLargeBlocksBackWhenFreed();
