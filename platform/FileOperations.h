#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// What a file operation came to: errno 0 on success, else the errno and a reason a user can read.
struct FileResult {
    int error = 0;
    QString reason;
    bool ok() const { return error == 0; }
};

// The seam over the system calls that rename and write files. The rules built on them (never
// replace a file, fall back where the file system lacks the flag, go through a temporary name
// for a change of case) live here once, so a test double that overrides one call sees them all
// run against the fault it injects.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Each call returns 0 or the errno of the failure.
    virtual int RenameAt2NoReplace(const QByteArray& from, const QByteArray& to) = 0;
    virtual int Link(const QByteArray& from, const QByteArray& to) = 0;
    virtual int Unlink(const QByteArray& path) = 0;
    // Replaces whatever stands at `to`: only for a file of our own written beside it.
    virtual int RenameReplacing(const QByteArray& from, const QByteArray& to) = 0;
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        quint64 links = 0;
        bool folder = false;
    };
    virtual int Lstat(const QByteArray& path, Identity& identity) = 0;
    // The stored names of the entries of `folder` that one readdir shows to be folders, or
    // whose type it does not give; 0 only when the whole folder was read.
    virtual int ListPossibleFolders(const QByteArray& folder, QSet<QByteArray>& names) = 0;
    // The process's current folder, and a change of it: a batch of one folder renames from
    // inside it by bare names, which the kernel finds without walking a path.
    virtual int CurrentFolder(QByteArray& path) = 0;
    virtual int ChangeFolder(const QByteArray& path) = 0;
    virtual int OpenExclusive(const QByteArray& path, int mode, int& fd) = 0;
    virtual int WriteAll(int fd, const QByteArray& data) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;

    // Renames the file `from` to `to` (both paths) without ever replacing an existing file. A
    // folder at `from` is refused (EISDIR): only files are listed, so it is not the listed file.
    FileResult RenameNoReplace(const QString& from, const QString& to);
    // The same for a batch that read the source's folder whole (ListPossibleFolders) before
    // its first rename there: a source the listing did not show as a possible folder skips the
    // lstat, which costs a fifth of a rename on tmpfs, so a folder that stood at the name when
    // the batch began is still refused. A folder made at the name during the batch is the same
    // race as one made between an lstat and its rename.
    FileResult RenameNoReplace(const QByteArray& from, const QByteArray& to, bool listedAsNoFolder);

    // The reason text for an errno, as a sentence: "A file with that name already exists."
    static QString ReasonFor(int error);

private:
    int RenameNoReplaceBytes(const QByteArray& from, const QByteArray& to, bool listedAsNoFolder);
    int MoveNoReplace(const QByteArray& from, const QByteArray& to);
    int RenameCaseOnly(const QByteArray& from, const QByteArray& to);
};

// The real system calls.
class PosixFileOperations : public FileOperations {
public:
    int RenameAt2NoReplace(const QByteArray& from, const QByteArray& to) override;
    int Link(const QByteArray& from, const QByteArray& to) override;
    int Unlink(const QByteArray& path) override;
    int RenameReplacing(const QByteArray& from, const QByteArray& to) override;
    int Lstat(const QByteArray& path, Identity& identity) override;
    int ListPossibleFolders(const QByteArray& folder, QSet<QByteArray>& names) override;
    int CurrentFolder(QByteArray& path) override;
    int ChangeFolder(const QByteArray& path) override;
    int OpenExclusive(const QByteArray& path, int mode, int& fd) override;
    int WriteAll(int fd, const QByteArray& data) override;
    int Sync(int fd) override;
    int Close(int fd) override;
};
