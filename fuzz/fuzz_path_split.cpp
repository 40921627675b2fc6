// GetFileName and SplitFilePath: the parts always give back the path, the drive is where the
// path begins, and a path is taken as a folder exactly when the text rules say so.

#include "fuzz/FuzzInput.h"
#include "sources/PathSplit.h"

namespace {

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool HoldsSeparator(const QString& text) {
    return text.contains(u'\\') || text.contains(u'/');
}

// A non-empty drive without a colon fails as well: indexOf gives -1, while size - 1 is at least 0.
// For "C:\a:b" only "C:" passes.
void CheckDrive(const QString& path, const PathParts& parts) {
    Require(path.startsWith(parts.strDrive), "strDrive is where the path begins",
            {path, parts.strDrive});
    if (parts.strDrive.isEmpty())
        Require(!path.contains(u':'), "a path with a colon has a drive", {path});
    else
        Require(parts.strDrive.indexOf(u':') == parts.strDrive.size() - 1,
                "strDrive ends at the first colon", {path, parts.strDrive});
}

// Together these checks leave one possible cut, right after the last separator of either kind:
// "a\b/c" must give "a\b/" and "c", and a path without separators is all file name.
void CheckFileSplit(const QString& path, const PathParts& parts) {
    Require(parts.strPath + parts.fileName == path, "strPath + fileName is the path",
            {path, parts.strPath, parts.fileName});
    Require(!HoldsSeparator(parts.fileName), "a file name holds no separator", {parts.fileName});
    Require(parts.strPath.isEmpty() || IsSeparator(parts.strPath.back()),
            "strPath ends in a separator", {parts.strPath});
    CheckDrive(path, parts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QString path = in.Texts().join(u'\\');

    // SplitFilePath owes this cut for every path; GetFileName owes it only where the path is not
    // taken as a folder.
    CheckFileSplit(path, SplitFilePath(path));

    const PathParts parts = GetFileName(path);
    const bool endsInSeparator = !path.isEmpty() && IsSeparator(path.back());
    // A dot anywhere counts, even in a folder's name: "a.b\c" is the file "c", while "a\b" is a
    // folder. So is the empty path.
    const bool takenAsFolder = endsInSeparator || !path.contains(u'.');
    if (!takenAsFolder) {
        Require(!parts.fileName.isEmpty(), "a path with a dot and no final separator is a file",
                {path});
        CheckFileSplit(path, parts);
        return 0;
    }
    Require(parts.fileName.isEmpty(), "a folder has no file name", {path, parts.fileName});
    // Only the first character picks the added separator: "/a" becomes "/a/", but "a/b" becomes
    // "a/b\".
    const QString expectedFolder =
        endsInSeparator ? path : path + (path.startsWith(u'/') ? u'/' : u'\\');
    Require(parts.strPath == expectedFolder, "a folder is the path ending in a separator",
            {path, parts.strPath});
    CheckDrive(path, parts);
    return 0;
}
