#pragma once

// The floor of any batch, for the benchmarks to measure the program's against: each rename by
// bare names from the folder's descriptor, renameat2(RENAME_NOREPLACE) and nothing else.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

// Each rename's old name and new name, as the system stores them.
using NamePairs = std::vector<std::pair<QByteArray, QByteArray>>;

// The renames of `pairs` in `folder` (`back`: from each new name to its old one), in
// milliseconds. `checked` adds the one lookup of the new name a step needs to know that the file
// that arrived is the one listed: the least a renamer that never renames the wrong file pays.
inline double BareLoop(const QString& folder, const NamePairs& pairs, bool back,
                       bool checked = false) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    struct stat arrived;
    for (const auto& [from, to] : pairs) {
        const QByteArray& source = back ? to : from;
        const QByteArray& target = back ? from : to;
        failed +=
            ::renameat2(fd, source.constData(), fd, target.constData(), RENAME_NOREPLACE) != 0;
        if (checked)
            failed += ::fstatat(fd, target.constData(), &arrived, AT_SYMLINK_NOFOLLOW) != 0;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    ::close(fd);
    if (failed)
        std::printf("  FAULT: the bare loop failed %d renames\n", failed);
    return ms;
}

} // namespace bench
