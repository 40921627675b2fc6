#pragma once

// The floor of any folder listing, for the benchmarks to measure the program's against: one
// readdir, the names decoded, sorted naturally through precomputed keys. With statEach, every
// entry is also stat'ed, as a listing that trusted no d_type would have to.

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QString>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <vector>

// Returns the number of files listed.
inline std::size_t BareListing(const QString& folder, bool statEach = false) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return 0;
    std::vector<QString> names;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        const bool regular =
            statEach ? ::fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)
                     : entry->d_type == DT_REG;
        if (entry->d_name[0] != '.' && regular)
            names.push_back(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    return order.size();
}
