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
    std::vector<QString> sorted;
    sorted.reserve(names.size());
    for (const std::size_t index : NaturalOrder(names))
        sorted.push_back(std::move(names[index]));
    names = std::move(sorted);
}

std::vector<std::size_t> NaturalOrder(const std::vector<QString>& names) {
    return NaturalOrder(names.size(), [&](std::size_t i) { return names[i]; });
}

// Keys are computed once per name: comparing through the collator costs ten times as much on a
// big folder. Each name is asked for once for its key, and again only where two keys tie.
std::vector<std::size_t> NaturalOrder(std::size_t count, const DecodedName& nameAt) {
    const QCollator collator = NaturalCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(nameAt(i)));
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : nameAt(a) < nameAt(b);
    });
    return order;
}

FolderFiles ListFolderFiles(const QString& folder, const QString& pattern) {
    return ListedFiles(SortedRead(folder), pattern);
}

// The names are decoded in their places in the order: a pass over the rows (the preview of every
// keystroke) then walks memory forward instead of jumping about in the folder's order, which on
// ext4 is a hash order (measured: 21 ms a keystroke at 100,000 rows, 12 ms laid out).
DirectoryListing SortedRead(const QString& folder) {
    return ReadDirectory(folder, [](std::size_t count, const DecodedName& nameAt) {
        return NaturalOrder(count, nameAt);
    });
}

FolderFiles ListedFiles(const DirectoryListing& sortedListing, const QString& pattern) {
    FolderFiles files;
    files.names.reserve(sortedListing.names.size());
    files.files.reserve(sortedListing.names.size());
    for (std::size_t i = 0; i < sortedListing.names.size(); ++i) {
        if (MatchesPattern(sortedListing.names[i], pattern)) {
            files.names.push_back(sortedListing.names[i]);
            files.files.push_back(sortedListing.files[i]);
        }
    }
    for (const QString& name : sortedListing.namesNotText)
        files.namesNotText.insert(name);
    return files;
}

std::vector<RenameRow> ListedRows(const FolderFiles& files) {
    std::vector<RenameRow> rows;
    rows.reserve(files.names.size());
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        RenameRow row{files.names[i], {}, {}, files.namesNotText.contains(files.names[i])};
        row.file = files.files[i];
        rows.push_back(std::move(row));
    }
    return rows;
}
