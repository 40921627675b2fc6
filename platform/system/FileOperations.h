#pragma once

#include "platform/system/FolderEntries.h"
#include "platform/system/FolderHandle.h"

#include <cstdint>
#include <string>
#include <string_view>

// The seam over the system calls that read folders, rename and write files. The rules built on them
// (never replace a file, fall back where the file system lacks the flag, go through a temporary
// name for a change of case) live here once, so a test double that overrides one call sees them all
// run against the fault it injects. Paths are the bytes the system stores. The calls that act on
// a file take a folder descriptor and a name in it: a batch passes its held folder and single
// names; AT_FDCWD with a path serves the callers that hold no folder.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Not an errno: the entry at a source name is another file than the one listed.
    static constexpr int NotTheListedFile = 100000;

    // Each call returns 0 or the errno of the failure.
    virtual int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) = 0;
    virtual int LinkAt(int folder, const std::string& from, const std::string& to) = 0;
    virtual int UnlinkAt(int folder, const std::string& name) = 0;
    // Replaces whatever stands at `to`: only for a file of our own written beside it, or a
    // reservation of our own at the new name.
    virtual int RenameReplacing(const std::string& from, const std::string& to) = 0;
    virtual int RenameAtReplacing(int folder, const std::string& from, const std::string& to) = 0;
    // A new empty file at `name` (O_CREAT|O_EXCL|O_NOFOLLOW), closed again: refuses an existing
    // name atomically.
    virtual int CreateAt(int folder, const std::string& name) = 0;
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t links = 0;
        bool folder = false;
        FileIdentity file() const { return {device, inode}; }
    };
    // The entry itself, never what a link at it names.
    virtual int StatAt(int folder, const std::string& name, Identity& identity) = 0;
    // Every entry of the folder, as VisitFolderEntries gives them.
    virtual int ReadFolder(int folder, const FolderEntryVisit& visit) = 0;
    virtual int OpenExclusive(const std::string& path, int mode, int& fd) = 0;
    virtual int WriteAll(int fd, std::string_view data) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;

    // Renames the file `from` to `to` (both paths) without ever replacing an existing file;
    // 0 or the errno of the failure. A folder at `from` is refused (EISDIR): only files are
    // listed, so it is not the listed file.
    int RenameNoReplace(const std::string& from, const std::string& to);

    // The same by names in `folder`, for the file `listed` (when known): only that file ends up
    // at `to`. The file that arrives there is checked right after the rename; when it is another
    // one (put at `from` since the listing) or a folder, it is given its name back at once and
    // the step is refused with NotTheListedFile or EISDIR. Without a listed file, the one at
    // `from` right before the rename is the file to move. Returns 0, an errno, or
    // NotTheListedFile; `moved` gets the identity of the file that now carries `to`.
    int RenameListed(int folder, const std::string& from, const std::string& to,
                     const FileIdentity& listed, FileIdentity* moved = nullptr);
    // RenameListed in its two halves, for a caller that checks behind the renames: the rename of
    // the known file `listed` (from != to), and then the check of the file that arrived at `to`,
    // which gives a stranger its name back. Nothing may touch `from` or `to` in between.
    int MoveListed(int folder, const std::string& from, const std::string& to,
                   const FileIdentity& listed);
    int CheckArrival(int folder, const std::string& from, const std::string& to,
                     const FileIdentity& listed);

    // The reason for an errno (or NotTheListedFile), as a sentence.
    static std::string ReasonFor(int error);

private:
    int MoveNoReplace(int folder, const std::string& from, const std::string& to);
    int MoveOntoReservation(int folder, const std::string& from, const std::string& to);
    int RenameCaseOnly(int folder, const std::string& from, const std::string& to);
};

// Writes all of data to fd, going on after a short write or an interrupted call; 0 or the errno.
int WriteWhole(int fd, std::string_view data);

// The real system calls.
class PosixFileOperations : public FileOperations {
public:
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override;
    int LinkAt(int folder, const std::string& from, const std::string& to) override;
    int UnlinkAt(int folder, const std::string& name) override;
    int RenameReplacing(const std::string& from, const std::string& to) override;
    int RenameAtReplacing(int folder, const std::string& from, const std::string& to) override;
    int CreateAt(int folder, const std::string& name) override;
    int StatAt(int folder, const std::string& name, Identity& identity) override;
    int ReadFolder(int folder, const FolderEntryVisit& visit) override;
    int OpenExclusive(const std::string& path, int mode, int& fd) override;
    int WriteAll(int fd, std::string_view data) override;
    int Sync(int fd) override;
    int Close(int fd) override;
};
