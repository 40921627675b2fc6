/*
 * Fills one folder with awkwardly named files and checks, byte for byte, what listing, preview,
 * filtering and both renaming methods do with it. The table kHostile drives it: a key leads to a
 * stored name, the listing turns that into a row, the row goes through Run, and the folder is
 * compared with the expected contents while the messages are compared with Expected. Stored names
 * stay byte arrays on the checking side, because decoding to QString can make two of them equal.
 * Content derived from the original name shows which file ended up where.
 */
#include "tests/reliability/RawFolder.h"

#include "platform/DirectoryReader.h"
#include "platform/system/FileOperations.h"
#include "preview/Preview.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "rows/RenameListModel.h"
#include "sources/ExtensionFilter.h"
#include "sources/FolderListing.h"
#include "tests/support/BothMethods.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The names that shells, scripts and encodings trip over, by their stored bytes: every sign a
// command interpreter gives a meaning to, the blanks and line breaks, names at the 255-byte
// limit (in ASCII and in three-byte letters), two names apart only by case, and names that
// are not valid UTF-8, one of which reads as the same text as another file's valid name.
const QByteArray kLong = QByteArray(251, 'x') + ".txt";
// The euro sign takes three bytes, so 83 of them are 249 bytes, and "ab.txt" brings the name to
// exactly 255. In characters it is only 89 long, which tells a limit in bytes from one in
// characters.
const QByteArray kLongEuro = QByteArray("\xe2\x82\xac").repeated(83) + "ab.txt";

// Must stand after the two long names, since objects of one source file are built in the order
// they are written. It has 30 entries, and several checks below count on that, such as the last
// number 10028 and the message "10 of 30"; a new entry changes them.
const std::vector<std::pair<const char*, QByteArray>> kHostile = {
    {"quote", "say \"hi\".txt"},
    {"percent", "100% done.txt"},
    {"caret", "a^b.txt"},
    {"ampersand", "a&b.txt"},
    {"bang", "wow!.txt"},
    {"semicolon", "a;b.txt"},
    {"backtick", "a`id`.txt"},
    {"dollar", "$HOME.txt"},
    {"parens", "(1).txt"},
    {"star", "*.txt"},
    {"question", "what?.txt"},
    {"brackets", "[x].txt"},
    {"angles", "<a>.txt"},
    {"pipe", "a|b.txt"},
    {"backslash", "a\\b.txt"},
    {"tab", "a\tb.txt"},
    {"cr", "a\rb.txt"},
    {"lf", "a\nb.txt"},
    {"leading-blanks", "  lead.txt"},
    {"trailing-blanks", "trail.txt  "},
    {"leading-dash", "-rf.txt"},
    {"long-ascii", kLong},
    {"long-utf8", kLongEuro},
    {"case-upper", "Case.txt"},
    {"case-lower", "case.txt"},
    {"not-text/lone-ff", "bad\xff.txt"},
    {"not-text/latin1", "caf\xe9.txt"},
    {"not-text/cut-sequence", "cut\xc3.txt"},
    {"not-text/pair-invalid", "pair\xff.txt"},
    {"not-text/pair-valid-fffd", "pair\xef\xbf\xbd.txt"},
};

// What QFile::decodeName shows for a stored name.
QString Decoded(const QByteArray& stored) {
    // Bytes that are not UTF-8 come out as U+FFFD, so the way back is lost: "pair\xff.txt" and the
    // valid "pair\xef\xbf\xbd.txt" give the same text.
    return QString::fromUtf8(stored);
}

// Built from the original bytes, it differs from file to file and travels with a rename, so two
// files that changed places would be noticed even if the set of names looked right.
QByteArray ContentOf(const QByteArray& stored) {
    return "content of " + stored;
}

// The folder as MakeFixture leaves it, keyed by stored bytes. Tests take it as the expected state
// and change just the entries their renames should touch.
RawFolder::Contents Fixture() {
    RawFolder::Contents contents;
    for (const auto& [key, stored] : kHostile)
        contents[stored] = ContentOf(stored);
    return contents;
}

// The key goes along as the failure text, since the name itself may hold line breaks or bytes that
// do not print. A failure ends this helper but not the test that called it.
void MakeFixture(const QString& folder) {
    for (const auto& [key, stored] : kHostile)
        QVERIFY2(RawFolder::Put(folder, stored, ContentOf(stored)), key);
}

// Gives an empty array for an unknown key. No entry has an empty name, so the caller can tell a
// mistyped key from a match.
QByteArray StoredOf(const QString& key) {
    for (const auto& [name, stored] : kHostile) {
        if (key == QLatin1String(name))
            return stored;
    }
    return {};
}

const QString kNotText = QStringLiteral(
    "The name is not valid text in this system's encoding, so it cannot be renamed safely.");
const QString kTooLong =
    QStringLiteral("The new name is longer than the file system allows (255 bytes).");
const QString kTakenByFile = QStringLiteral("A file of that name exists and no row moves it away.");
// Expected for the script method alone, when a double quote, a carriage return or a line feed
// occurs in a name or in the folder's path.
const QString kScriptLine =
    QStringLiteral("A script line cannot hold this name; the API(slow) method can rename it.");

// The texts the user is shown, as in the renaming tests: per row one error dialog per refused
// row and the closing message; by script the one message.
QStringList Expected(const QString& executor, const QString& oldName, const QString& newName,
                     const QString& reason) {
    // An empty reason means the row was renamed, and then the closing message stands alone. A
    // refused row puts its own message before that one: the batch still finishes.
    if (executor == "per-row") {
        QStringList shown;
        if (!reason.isEmpty())
            shown << "Cannot rename " + oldName + " to " + newName + ": " + reason;
        return shown << "Finished Renaming Files";
    }
    if (reason.isEmpty())
        return {"Finished renaming files!"};
    // The count is fixed at "1 of 1" because the test that uses this renames a single row.
    return {"1 of 1 files could not be renamed:\n" + oldName + " -> " + newName + ": " + reason};
}

// Both methods come back as a list of texts: one entry by script, one for each failure and a
// closing entry per row. The script is written to a temporary folder of its own, so it cannot turn
// up among the files being compared.
QStringList Run(const QString& executor, const RenameListModel& list, const QString& folder) {
    PosixFileOperations ops;
    if (executor == "script") {
        QTemporaryDir scripts;
        return {RunRecordedScript(list, folder, scripts.path(), ops).message.text};
    }
    QStringList shown;
    // The first callback reports progress and is ignored; the second gathers the failures in the
    // order they occur, which is the order the expectations use.
    RenameRecordedRowByRow(
        list, folder, ops, [](int) {},
        [&](const RowFailure& failure) { shown << RowFailureMessage(failure).text; });
    return shown << RowRenameFinishedMessage().text;
}

} // namespace

// A folder of hostile names listed, previewed, filtered and renamed by both methods: every row
// renames exactly its file to exactly its new name or is refused with a reason, and no other
// file changes, by content.
class HostileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void listedWithTheNamesThatAreNotTextMarked() {
        RawFolder::TempDir dir;
        MakeFixture(dir.path());
        const DirectoryListing listing = ReadDirectory(dir.path());
        QCOMPARE(listing.names.size(), kHostile.size());
        // Sorted here because a directory hands out its entries in no fixed order. Four names are
        // expected though five rows get marked below: just one of the two "pair" files is invalid,
        // but both read the same.
        std::vector<QString> notText = listing.namesNotText;
        std::sort(notText.begin(), notText.end());
        QCOMPARE(notText, (std::vector<QString>{
                              QStringLiteral("bad\uFFFD.txt"), QStringLiteral("caf\uFFFD.txt"),
                              QStringLiteral("cut\uFFFD.txt"), QStringLiteral("pair\uFFFD.txt")}));

        const FolderFiles files = ListFolderFiles(dir.path(), "*.*");
        QCOMPARE(files.names.size(), kHostile.size());
        RenameListModel list;
        // Attached before the rows are added, so that it watches the insertion too and fails the
        // test if the model's signals and its row count disagree.
        QAbstractItemModelTester tester(&list);
        list.AppendRows(ListedRows(files));
        // Gathered in list order and compared without sorting, so the check below also holds the
        // listing to its order.
        QStringList marked;
        for (int row = 0; row < list.ListCount(); ++row) {
            const QVariant reason = list.data(list.index(row, 0), Qt::AccessibleDescriptionRole);
            // An ordinary row gives an invalid QVariant here. For a marked one the reason must be
            // found on both columns, and in the tooltip after the name and a line break.
            if (reason.isValid()) {
                QCOMPARE(reason.toString(), kNotText);
                QCOMPARE(list.data(list.index(row, 1), Qt::AccessibleDescriptionRole).toString(),
                         kNotText);
                QCOMPARE(list.data(list.index(row, 0), Qt::ToolTipRole).toString(),
                         list.List(row, 0) + '\n' + kNotText);
                marked << list.List(row, 0);
            }
        }
        // Both files that read as "pair\uFFFD.txt" are marked: the list cannot tell them apart.
        QCOMPARE(marked,
                 (QStringList{QStringLiteral("bad\uFFFD.txt"), QStringLiteral("caf\uFFFD.txt"),
                              QStringLiteral("cut\uFFFD.txt"), QStringLiteral("pair\uFFFD.txt"),
                              QStringLiteral("pair\uFFFD.txt")}));
        COMPARE_FOLDER(RawFolder::Read(dir.path()), Fixture());
    }

    void previewedUnderEveryRule() {
        RawFolder::TempDir dir;
        MakeFixture(dir.path());
        RenameListModel list;
        QAbstractItemModelTester tester(&list);
        list.AppendRows(ListedRows(ListFolderFiles(dir.path(), "*.*")));
        // Three space modes, ten case values and five templates make 150 previews, run one after
        // the other on the same list. Nothing is reset in between, so a preview must not depend on
        // what an earlier one left in the new-name column.
        for (const SpaceMode space : {SpaceMode::Off, SpaceMode::Reduce, SpaceMode::Remove}) {
            for (int caseMode = -1; caseMode <= 8; ++caseMode) {
                for (const QString text : {"", "*", "## * #", "####_*_*", "#"}) {
                    // The template is switched on only when its text is not empty. Numbering
                    // starts at 9999 so that the 30 rows pass from four digits to five, which is
                    // where a template like "####" runs out of places.
                    const PreviewRules rules{space, !text.isEmpty(), text, 9999,
                                             CaseMode(caseMode)};
                    const PreviewOutcome outcome = UpdatePreview(list, rules, 0);
                    QCOMPARE(outcome.rowCount, int(kHostile.size()));
                }
            }
        }
        // The last rules: template "#" from 9999 on, whatever the case mode.
        QCOMPARE(list.List(0, 1).left(5), QString("9999."));
        // Row 30 gets 9999 + 29 = 10028. For the first row just "9999." is compared, which leaves
        // its extension open.
        QCOMPARE(list.List(list.ListCount() - 1, 1), QString("10028.txt"));
    }

    void filteredByEveryExtension() {
        RawFolder::TempDir dir;
        MakeFixture(dir.path());
        const std::vector<QString> names = ListFolderFiles(dir.path(), "*.*").names;
        const QStringList entries = ExtensionEntries(names);
        // The entry for any file, "TXT", and "TXT" with two blanks: the blanks at the end of
        // "trail.txt  " count as part of its extension, so it is an entry of its own.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.value(0), QString("*"));
        QVERIFY(entries.contains("TXT"));
        QVERIFY(entries.contains("TXT  "));
        // 29 of the 30 names end in plain ".txt"; the one with trailing blanks is left to its own
        // entry, so the two filters share no file.
        QCOMPARE(int(ListFolderFiles(dir.path(), PatternForEntry("TXT")).names.size()),
                 int(kHostile.size()) - 1);
        QCOMPARE(ListFolderFiles(dir.path(), PatternForEntry("TXT  ")).names,
                 std::vector<QString>{"trail.txt  "});
        // The pattern's own wildcards in a name stand for themselves only in the pattern.
        QCOMPARE(ListFolderFiles(dir.path(), "*.TXT").names.size(), kHostile.size() - 1);
        // Brackets in a pattern are ordinary characters here. Read as a set of letters, "[x].txt"
        // would match "x.txt" and miss the file that really has this name.
        QCOMPARE(ListFolderFiles(dir.path(), "[x].txt").names, std::vector<QString>{"[x].txt"});
    }

    void renamesExactlyItsFile_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QByteArray>("storedNew"); // empty: the row is refused
        QTest::addColumn<QString>("reason");       // the refusal's reason, or a whole message
        // For names where both methods must agree on the outcome; each, below, is for the three
        // signs a script line cannot hold, where the per-row method renames and the script
        // refuses.
        const auto both = [](const char* key, const QString& newName, const QByteArray& storedNew,
                             const QString& reason) {
            for (const char* executor : {"per-row", "script"})
                QTest::addRow("%s/%s", executor, key)
                    << executor << key << newName << storedNew << reason;
        };
        const auto each = [](const char* executor, const char* key, const QString& newName,
                             const QByteArray& storedNew, const QString& reason) {
            QTest::addRow("%s/%s", executor, key)
                << executor << key << newName << storedNew << reason;
        };
        each("per-row", "quote", "n say \"hi\".txt", "n say \"hi\".txt", {});
        each("script", "quote", "n say \"hi\".txt", {}, kScriptLine);
        // From here to the dashes the new name holds the awkward sign as well, often doubled, so
        // it has to survive in both names of a script line. Something like "%1 %%" would come out
        // changed if it were expanded or unescaped once too often.
        both("percent", "%1 %% done.txt", "%1 %% done.txt", {});
        both("caret", "n a^b^.txt", "n a^b^.txt", {});
        both("ampersand", "n a&b&&.txt", "n a&b&&.txt", {});
        both("bang", "n !wow!.txt", "n !wow!.txt", {});
        both("semicolon", "n a;b;.txt", "n a;b;.txt", {});
        both("backtick", "n `id`.txt", "n `id`.txt", {});
        both("dollar", "$PATH $(id).txt", "$PATH $(id).txt", {});
        both("parens", "(2)).txt", "(2)).txt", {});
        both("star", "**.txt", "**.txt", {});
        both("question", "??.txt", "??.txt", {});
        both("brackets", "[[y]].txt", "[[y]].txt", {});
        both("angles", "<b>>.txt", "<b>>.txt", {});
        both("pipe", "a||b.txt", "a||b.txt", {});
        both("backslash", "a\\\\b.txt", "a\\\\b.txt", {});
        both("tab", "a\t\tb.txt", "a\t\tb.txt", {});
        each("per-row", "cr", "n a\rb.txt", "n a\rb.txt", {});
        each("script", "cr", "n a\rb.txt", {}, kScriptLine);
        each("per-row", "lf", "n a\nb.txt", "n a\nb.txt", {});
        each("script", "lf", "n a\nb.txt", {}, kScriptLine);
        both("leading-blanks", "   lead2.txt", "   lead2.txt", {});
        both("trailing-blanks", "trail2.txt   ", "trail2.txt   ", {});
        both("leading-dash", "--rf.txt", "--rf.txt", {});
        // 1 + 250 + 4 = 255 bytes: a new name exactly at the limit has to be accepted.
        both("long-ascii", "y" + QString(250, 'x') + ".txt", "y" + QByteArray(250, 'x') + ".txt",
             {});
        both("long-utf8", QString(83, QChar(0x20AC)) + "cd.txt",
             QByteArray("\xe2\x82\xac").repeated(83) + "cd.txt", {});
        // 252 + 4 = 256 bytes, one more than allowed. The table has no such key; the test maps it
        // to the long name that serves as the old one.
        both("too-long/ascii", QString(252, 'x') + ".txt", {}, kTooLong);
        // 84 × 3 + 6 = 258 bytes but only 90 characters, so a check that counted characters would
        // let it through.
        both("too-long/utf8", QString(84, QChar(0x20AC)) + "ab.txt", {}, kTooLong);
        // The file "case.txt" is in the folder and has no row in this batch, so the name stays
        // taken. "CASE.txt" in the next row is free, as names that differ only by case are
        // different files here.
        both("case-upper", "case.txt", {}, kTakenByFile);
        both("case-lower", "CASE.txt", "CASE.txt", {});
        // Refused for the old name alone: the new name is harmless in the rows that follow, but
        // the text of the row does not lead back to the bytes on disk.
        both("not-text/lone-ff", QStringLiteral("bad\uFFFD-2.txt"), {}, kNotText);
        both("not-text/latin1", "cafe.txt", {}, kNotText);
        both("not-text/cut-sequence", "cut.txt", {}, kNotText);
        // encodeName of the row's text is the other file's name: renaming it would move that one.
        both("not-text/pair-invalid", "pair.txt", {}, kNotText);
        // This name is valid, yet its row is refused as well, since its text could equally mean
        // the file with the stray byte.
        both("not-text/pair-valid-fffd", "pair.txt", {}, kNotText);
    }
    void renamesExactlyItsFile() {
        QFETCH(QString, executor);
        QFETCH(QString, key);
        QFETCH(QString, newName);
        QFETCH(QByteArray, storedNew);
        QFETCH(QString, reason);
        RawFolder::TempDir dir;
        MakeFixture(dir.path());
        const QByteArray stored = StoredOf(key.startsWith("too-long/ascii")  ? QString("long-ascii")
                                           : key.startsWith("too-long/utf8") ? QString("long-utf8")
                                                                             : key);
        // Catches a key that the table does not have, which would otherwise go on as an empty
        // name.
        QVERIFY(!stored.isEmpty());

        // The row as the listing gives it; of the two rows that read the same, the first.
        const std::vector<RenameRow> listed = ListedRows(ListFolderFiles(dir.path(), "*.*"));
        // Taken from the real listing and not built by hand, so that the row carries the folder
        // and the mark the application would give it. Which of the two "pair" rows is found makes
        // no difference, because both are marked and refused.
        const auto row = std::find_if(listed.begin(), listed.end(), [&](const RenameRow& r) {
            return r.oldName == Decoded(stored);
        });
        QVERIFY(row != listed.end());
        RenameListModel list;
        // Only the new name is replaced. Without nameNotText the refusal of an undecodable name
        // would not be put to the test, as its text alone looks like any other.
        list.AppendRows({{row->oldName, newName, row->folder, row->nameNotText}});

        const QStringList shown = Run(executor, list, dir.path());
        RawFolder::Contents expected = Fixture();
        // A refused row has no stored new name, and the expectation then remains the untouched
        // fixture.
        if (!storedNew.isEmpty()) {
            expected.erase(stored);
            expected[storedNew] = ContentOf(stored);
        }
        COMPARE_FOLDER(RawFolder::Read(dir.path()), expected);
        QCOMPARE(shown, Expected(executor, row->oldName, newName, reason));
    }

    // The listed folder's own path holds the signs: the script carries it in every line.
    void hostileFolderPath_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QByteArray>("folderName");
        QTest::addColumn<QStringList>("shown");
        // The two methods differ just in the closing message, as both rows are expected to succeed
        // under these folder names.
        const auto both = [](const char* key, const QByteArray& folderName) {
            QTest::addRow("per-row/%s", key)
                << "per-row" << folderName << QStringList{"Finished Renaming Files"};
            QTest::addRow("script/%s", key)
                << "script" << folderName << QStringList{"Finished renaming files!"};
        };
        both("signs", "100% & ^ ! ; $(id) `id` |<>");
        both("percent-pairs", "%%1%% %PATH%");
        both("blanks-and-dash", " -rf  ");
        both("backslash-and-tab", "a\\b\tc");
        both("wildcards", "*?[a-z]");
        // The quote is in the folder's path, which stands in each script line, so the script
        // refuses both rows although their own names have no quote. The per-row method needs no
        // quoting and renames them.
        QTest::newRow("per-row/quote")
            << "per-row" << QByteArray("say \"hi\"") << QStringList{"Finished Renaming Files"};
        QTest::newRow("script/quote")
            << "script" << QByteArray("say \"hi\"")
            << QStringList{"2 of 2 files could not be renamed:\na.txt -> n.txt: " + kScriptLine +
                           "\n%1.txt -> %%1.txt: " + kScriptLine};
    }
    void hostileFolderPath() {
        QFETCH(QString, executor);
        QFETCH(QByteArray, folderName);
        QFETCH(QStringList, shown);
        RawFolder::TempDir dir;
        const QString folder = dir.path() + "/" + QString::fromUtf8(folderName);
        QCOMPARE(::mkdir(folder.toUtf8().constData(), 0755), 0);
        // "b.txt" has no row and must come through unchanged. "%1.txt" puts a percent sign into
        // the file name as well as into some of the folder names.
        const RawFolder::Contents before = {{"a.txt", "a"}, {"b.txt", "b"}, {"%1.txt", "c"}};
        for (const auto& [name, content] : before)
            QVERIFY(RawFolder::Put(folder, name, content));
        RenameListModel list;
        list.AppendRows({{"a.txt", "n.txt", {}}, {"%1.txt", "%%1.txt", {}}});
        QCOMPARE(Run(executor, list, folder), shown);
        // Among the data rows just the script one with the quote ends in this text, so it marks
        // the case where nothing may have been renamed.
        if (shown.first().endsWith(kScriptLine)) {
            COMPARE_FOLDER(RawFolder::Read(folder), before);
            // Looks at the parent too: a path cut short or expanded wrongly could have left a file
            // beside the folder.
            COMPARE_FOLDER(RawFolder::Read(dir.path()),
                           (RawFolder::Contents{{folderName, "<folder>"}}));
            return;
        }
        COMPARE_FOLDER(RawFolder::Read(folder),
                       (RawFolder::Contents{{"n.txt", "a"}, {"b.txt", "b"}, {"%%1.txt", "c"}}));
        COMPARE_FOLDER(RawFolder::Read(dir.path()),
                       (RawFolder::Contents{{folderName, "<folder>"}}));
    }

    // The whole folder at once: every row goes but the marked ones, and by script also but the
    // ones whose names a script line cannot hold.
    void wholeFolderByBothMethods_data() {
        QTest::addColumn<QString>("executor");
        QTest::newRow("per-row") << "per-row";
        QTest::newRow("script") << "script";
    }
    void wholeFolderByBothMethods() {
        QFETCH(QString, executor);
        RawFolder::TempDir dir;
        MakeFixture(dir.path());
        RenameListModel list;
        list.AppendRows(ListedRows(ListFolderFiles(dir.path(), "*.*")));
        UpdatePreview(list, {SpaceMode::Off, true, "n-*", 1, CaseMode::NotChosen}, 0);
        const QStringList shown = Run(executor, list, dir.path());
        RawFolder::Contents renamed;
        for (const auto& [stored, content] : Fixture()) {
            // Seven rows: five whose text holds U+FFFD, and the two 255-byte names, which the
            // prefix "n-" would bring to 257 bytes.
            const bool refused = stored.startsWith("bad") || stored.startsWith("caf") ||
                                 stored.startsWith("cut") || stored.startsWith("pair") ||
                                 stored == kLong || stored == kLongEuro;
            // Three more names, with a quote, a carriage return and a line feed, which only the
            // script method has to turn down.
            const bool unscriptable =
                stored.contains('"') || stored.contains('\r') || stored.contains('\n');
            // A refused file stays under its stored name and the others gain the prefix, while the
            // content remains tied to the original name in both cases.
            renamed[refused || (unscriptable && executor == "script") ? stored : "n-" + stored] =
                content;
        }
        COMPARE_FOLDER(RawFolder::Read(dir.path()), renamed);
        if (executor == "script") {
            QCOMPARE(shown.size(), 1);
            // 7 refused by either method and 3 more by script make 10; the other 20 rows must have
            // been renamed, as the folder check above confirms.
            QVERIFY2(shown.first().startsWith("10 of 30 files could not be renamed:"),
                     qPrintable(shown.first()));
            return;
        }
        // Seven refusals and the closing message.
        QCOMPARE(shown.size(), 8);
    }
};

QTEST_GUILESS_MAIN(HostileNamesTest)
#include "HostileNamesTest.moc"
