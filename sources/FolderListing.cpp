#include "sources/FolderListing.h"

#include "platform/DirectoryReader.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

bool SameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Greedy match with one backtrack point: linear in practice, never exponential.
bool MatchesWildcards(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            nameAtStar = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// The user's collation, found as the C library finds it: LC_ALL, then LC_COLLATE, then LANG.
// The collator ignores numeric mode in the C locale (C.UTF-8 too), so there, and where the name
// gives no language at all, an English collator keeps the natural order.
QLocale CollationLocale() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        const QLocale locale(name);
        if (locale.language() != QLocale::C)
            return locale;
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QCollator NaturalCollator() {
    QCollator collator{CollationLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

bool MatchesPattern(const QString& name, const QString& pattern) {
    const QStringView whole(pattern);
    if (whole.endsWith(u".*") && MatchesWildcards(name, whole.chopped(2)))
        return true;
    return MatchesWildcards(name, whole);
}

void SortNaturally(std::vector<QString>& names) {
    // Keys are computed once per name: comparing through the collator costs ten times as much
    // on a big folder.
    const QCollator collator = NaturalCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    });
    // Each name is laid out anew in its place in the order, the old ones still held so that none
    // of their memory is handed out again meanwhile: a pass over the rows (the preview of every
    // keystroke) then walks memory forward instead of jumping about in the folder's order, which
    // on ext4 is a hash order (measured: 21 ms a keystroke at 100,000 rows, 12 ms laid out).
    std::vector<QString> sorted;
    sorted.reserve(names.size());
    for (size_t index : order)
        sorted.emplace_back(names[index].constData(), names[index].size());
    names = std::move(sorted);
}

std::vector<QString> SelectMatching(const std::vector<QString>& names, const QString& pattern) {
    std::vector<QString> matching;
    matching.reserve(names.size());
    for (const QString& name : names) {
        if (MatchesPattern(name, pattern))
            matching.push_back(name);
    }
    return matching;
}

FolderFiles ListFolderFiles(const QString& folder, const QString& pattern) {
    return ListedFiles(SortedRead(folder), pattern);
}

DirectoryListing SortedRead(const QString& folder) {
    DirectoryListing listing = ReadDirectory(folder);
    SortNaturally(listing.names);
    return listing;
}

FolderFiles ListedFiles(const DirectoryListing& sortedListing, const QString& pattern) {
    FolderFiles files{SelectMatching(sortedListing.names, pattern), {}};
    for (const QString& name : sortedListing.namesNotText)
        files.namesNotText.insert(name);
    return files;
}

std::vector<RenameRow> ListedRows(const FolderFiles& files) {
    std::vector<RenameRow> rows;
    rows.reserve(files.names.size());
    for (const QString& name : files.names)
        rows.push_back({name, {}, {}, files.namesNotText.contains(name)});
    return rows;
}
