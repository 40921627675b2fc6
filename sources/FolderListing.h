#pragma once

#include "platform/DirectoryReader.h"
#include "rows/RenameRow.h"

#include <QSet>
#include <QString>
#include <vector>

// The file list of one folder as File1 shows it: the pattern matched without regard to case,
// so "*.JPG" lists "a.jpg" too, and the names in the desktop file managers' natural order.

// Wildcards "*" (any run) and "?" (one character); every other character stands for itself in
// either case. A trailing ".*" also matches a name without any dot, so "*.*" matches every name.
bool MatchesPattern(const QString& name, const QString& pattern);

// The user's collation (LC_COLLATE: in Swedish Å, Ä and Ö come after Z), English where the
// locale is C, POSIX or unknown; case-insensitive, digit runs compared by value (IMG_2 before
// IMG_10) for every user locale, C included, and names equal under that order kept apart by
// their exact text, so the order never depends on the order of the folder.
void SortNaturally(std::vector<QString>& names);
// The positions of `names` in that order, the names left where they are.
std::vector<std::size_t> NaturalOrder(const std::vector<QString>& names);
// The same for `count` names that `nameAt` gives, each made only when it is asked for.
std::vector<std::size_t> NaturalOrder(std::size_t count, const DecodedName& nameAt);

// The listed files of `folder` (see ReadDirectory) that match `pattern`, in natural order, with
// the listed names whose stored bytes are not valid text. Such a name is kept by its decoded
// text, so a file whose real name is that text is marked too: the two cannot be told apart in
// the list, and neither is renamed. A folder that cannot be read lists nothing; ReadDirectory
// tells why.
struct FolderFiles {
    std::vector<QString> names;
    std::vector<FileIdentity> files; // the file each name led to when it was read
    QSet<QString> namesNotText;
};
FolderFiles ListFolderFiles(const QString& folder, const QString& pattern);
// The read of `folder` (see ReadDirectory) with its files in natural order.
DirectoryListing SortedRead(const QString& folder);
// The files of such a read that match `pattern`, in its order (narrowing a sorted read needs no
// second read or sort); the names are shared with it.
FolderFiles ListedFiles(const DirectoryListing& sortedListing, const QString& pattern);

// The rows of a listing: each name an old name with the file it led to, marked where it is not
// text.
std::vector<RenameRow> ListedRows(const FolderFiles& files);
