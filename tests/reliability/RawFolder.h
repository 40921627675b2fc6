#pragma once

// A fixture folder handled by its stored bytes alone: QDir leaves out names that are not valid
// UTF-8 and QFile::encodeName cannot make them, so files are made with ::creat and read back
// with readdir.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RawFolder {

// Every entry of the folder (not "." and ".."), stored name -> content; a folder shows as
// "<folder>", an unreadable file as "<unreadable>".
using Contents = std::map<QByteArray, QByteArray>;

inline QByteArray Path(const QString& folder, const QByteArray& stored) {
    return folder.toUtf8() + '/' + stored;
}

inline bool Put(const QString& folder, const QByteArray& stored, const QByteArray& content) {
    const int fd = ::creat(Path(folder, stored).constData(), 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

inline Contents Read(const QString& folder) {
    Contents contents;
    DIR* dir = ::opendir(folder.toUtf8().constData());
    if (dir == nullptr)
        return {{"<no folder>", {}}};
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (entry->d_type == DT_DIR) {
            contents[name] = "<folder>";
            continue;
        }
        const int fd = ::open(Path(folder, name).constData(), O_RDONLY | O_NOFOLLOW);
        QByteArray content;
        char buffer[4096];
        ssize_t got = 0;
        while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            content.append(buffer, got);
        contents[name] = fd < 0 || got < 0 ? QByteArray("<unreadable>") : content;
        if (fd >= 0)
            ::close(fd);
    }
    ::closedir(dir);
    return contents;
}

// Bytes as readable text, those outside printable ASCII as \xNN, for a failure's log.
inline QByteArray Shown(const QByteArray& bytes) {
    QByteArray shown;
    for (char c : bytes) {
        if (uchar(c) < 0x20 || uchar(c) >= 0x7f || c == '\\')
            shown += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            shown += c;
    }
    return shown;
}

// The entries in which two folder states differ, each side's content or "-" for none.
inline QByteArray Differences(const Contents& actual, const Contents& expected) {
    Contents names = actual;
    names.insert(expected.begin(), expected.end());
    QByteArray shown;
    for (const auto& entry : names) {
        const auto a = actual.find(entry.first);
        const auto e = expected.find(entry.first);
        const QByteArray actualContent = a == actual.end() ? QByteArray("-") : a->second;
        const QByteArray expectedContent = e == expected.end() ? QByteArray("-") : e->second;
        if (actualContent != expectedContent)
            shown += Shown(entry.first) + ": actual " + Shown(actualContent.left(60)) +
                     ", expected " + Shown(expectedContent.left(60)) + '\n';
    }
    return shown;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

// A temporary folder removed by its stored names: QTemporaryDir goes through QDir, which does
// not see names that are not valid UTF-8 and so cannot empty such a folder.
class TempDir {
public:
    TempDir() { dir.setAutoRemove(false); }
    ~TempDir() {
        if (dir.isValid())
            ::nftw(dir.path().toUtf8().constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

} // namespace RawFolder

// Compares two folder states whole, and prints both by name when they differ.
#define COMPARE_FOLDER(actual, expected)                                                           \
    do {                                                                                           \
        const RawFolder::Contents actualFolder_ = (actual);                                        \
        const RawFolder::Contents expectedFolder_ = (expected);                                    \
        QVERIFY2(actualFolder_ == expectedFolder_,                                                 \
                 RawFolder::Differences(actualFolder_, expectedFolder_).constData());              \
    } while (false)
