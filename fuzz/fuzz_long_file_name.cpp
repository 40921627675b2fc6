// GetLongFileName and the command-line rows over a stand-in file system: every lookup is made on
// a prefix of the path as given, a component that cannot be found empties the whole answer,
// and where every stored name is the name as given the path comes back as given (empty POSIX
// components dropped).

#include "fuzz/FuzzInput.h"
#include "platform/DirectoryLookup.h"
#include "sources/CommandLineFiles.h"
#include "sources/LongFileName.h"

#include <vector>

namespace {

// A file system that stores every name as given (or upper-cased), knows no name that holds
// `missingMark`, and holds files wherever the last component holds `fileMark`.
class StandInLookup final : public DirectoryLookup {
public:
    StandInLookup(bool upperCase, QChar missingMark, QChar fileMark)
        : m_upperCase(upperCase)
        , m_missingMark(missingMark)
        , m_fileMark(fileMark) {}

    QString StoredName(const QString& path) const override {
        asked.append(path);
        const QString component = LastComponent(path);
        if (component.isEmpty() || component.contains(m_missingMark)) {
            ++refused;
            return {};
        }
        return m_upperCase ? component.toUpper() : component;
    }

    bool IsFile(const QString& path) const override {
        return LastComponent(path).contains(m_fileMark);
    }

    FileIdentity IdentityOf(const QString&) const override { return {}; }

    mutable QStringList asked;
    mutable int refused = 0;

private:
    static QString LastComponent(const QString& path) {
        const QChar separator = IsDrivePath(path) ? u'\\' : u'/';
        return path.mid(path.lastIndexOf(separator) + 1);
    }

    bool m_upperCase;
    QChar m_missingMark;
    QChar m_fileMark;
};

// The path as a file system that stores every name as given answers it.
QString AsGiven(const QString& path) {
    if (IsDrivePath(path))
        return path;
    const QString joined = path.split(u'/', Qt::SkipEmptyParts).join(u'/');
    return path.startsWith(u'/') ? u'/' + joined : joined;
}

void CheckLongName(const QString& path, bool upperCase, QChar missingMark) {
    const StandInLookup lookup(upperCase, missingMark, u'f');
    const QString longName = GetLongFileName(path, lookup);
    for (const QString& asked : lookup.asked)
        Require(path.startsWith(asked), "every lookup is made on a prefix of the path",
                {path, asked});
    if (lookup.refused > 0) {
        Require(longName.isEmpty(), "a component not found empties the answer", {path, longName});
        return;
    }
    if (!upperCase)
        Require(longName == AsGiven(path), "names stored as given give the path back",
                {path, longName});
    if (IsDrivePath(path))
        Require(longName.left(2) == path.left(2), "a drive path keeps its drive as given",
                {path, longName});
}

void CheckRows(const QStringList& args, int nLastArg) {
    const StandInLookup lookup(false, u'm', u'f');
    const std::vector<RenameRow> rows = CommandLineRows(args, nLastArg, lookup);
    const qsizetype expected =
        std::max<qsizetype>(0, std::min<qsizetype>(nLastArg, args.size() - 1) + 1);
    Require(qsizetype(rows.size()) == expected, "one row for each argument up to nLastArg",
            {args.join(u'|')});
    for (const RenameRow& row : rows) {
        Require(!row.oldName.contains(u'/') && !row.oldName.contains(u'\\'),
                "a row's name is a bare name", {args.join(u'|'), row.oldName});
        Require(row.oldName.isEmpty() == row.folder.isEmpty(),
                "a row with a name has its folder, one without has none",
                {args.join(u'|'), row.oldName, row.folder});
        Require(row.newName.isEmpty(), "command-line rows start without a new name");
    }
    CommandLineFolder(args, lookup);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const bool upperCase = (in.Byte() & 1) != 0;
    const QChar missingMark = QChar(char16_t(in.Byte() | 0x20));
    const int nLastArg = in.Byte() % 10 - 1;
    const QStringList texts = in.Texts();
    for (const QString& path : texts.mid(0, 8))
        CheckLongName(path, upperCase, missingMark);
    CheckRows(texts.mid(0, 8), nLastArg);
    return 0;
}
