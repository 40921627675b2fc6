#pragma once

// The floor of any folder listing, for the benchmarks to measure the program's against: one
// readdir, the names decoded, put in natural order (NaturalOrder: precomputed keys). With
// statEach, every entry is also stat'ed, as a listing that trusted no d_type would have to.

#include "sources/FolderListing.h"

#include <QFile>
#include <QString>

#include <dirent.h>
#include <sys/stat.h>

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
    // The product's own order: the floor is the read, not another way of sorting.
    const std::vector<std::size_t> order = NaturalOrder(names);
    return order.size();
}
