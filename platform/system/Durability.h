#pragma once

// Flushed: forced to disk before it counts as written (a file the user keeps, a batch's record
// before its first rename). Transient: left to the page cache (a file read back at once and
// rewritten at the next use, or the record of a folder whose files a power loss takes with it),
// where a forced write would cost a journal commit, tens of milliseconds on ext4, for nothing.
enum class Durability { Flushed, Transient };
