#include "renaming/BatchScript.h"
#include "interpreter/ScriptParser.h"
#include "platform/system/FileOperations.h"
#include "renaming/BatchFileTarget.h"
#include "renaming/FolderPrefix.h"
#include "rows/RenameListModel.h"
#include "tests/support/ButtonScript.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kLead =
    "The script was not written, and nothing was renamed: the names of these rows "
    "hold a double quote, a line break or a NUL character, which a script line "
    "cannot carry safely.\n";

// A stand-in xdg-open first on PATH that records the file it was asked to open, and the test's
// folder as the current one, for as long as it lives.
class StandInEditor {
public:
    explicit StandInEditor(const QString& folder)
        : record(folder + "/opened")
        , path(qgetenv("PATH"))
        , before(QDir::currentPath()) {
        const QByteArray file = QFile::encodeName(record);
        Put(folder + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + file + ".part\" && mv \"" +
                                      file + ".part\" \"" + file + "\"\n");
        QFile::setPermissions(folder + "/xdg-open", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder) + ":" + path);
        QDir::setCurrent(folder);
    }
    ~StandInEditor() {
        QDir::setCurrent(before);
        qputenv("PATH", path);
    }

    const QString record;

private:
    const QByteArray path;
    const QString before;
};

} // namespace

class BatchScriptTest : public QObject {
    Q_OBJECT

private slots:
    void folderPrefix_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("folder") << "/home/ann/Photos"
                                << "/home/ann/Photos/";
        QTest::newRow("folder-with-slash") << "/home/ann/"
                                           << "/home/ann/";
        QTest::newRow("drive-root") << "C:\\"
                                    << "C:\\";
        QTest::newRow("empty") << ""
                               << "/";
    }
    void folderPrefix() {
        QFETCH(QString, path);
        QFETCH(QString, prefix);
        QCOMPARE(FolderPrefix(path), prefix);
    }

    void scriptBytes_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("empty-list/zero-bytes")
            << "/photos" << QStringList() << QByteArray() << QStringList();
        // "/" is read as the listed folder: a row keeping its name is the one it cannot refuse.
        QTest::newRow("prefix/root")
            << "/" << QStringList{"a.txt|a.txt"} << QByteArray("RENAME \"/a.txt\" \"a.txt\"\r\n")
            << QStringList();
        QTest::newRow("prefix/folder")
            << "/photos" << QStringList{"IMG 1.jpg|Photo_001.jpg"}
            << QByteArray("RENAME \"/photos/IMG 1.jpg\" \"Photo_001.jpg\"\r\n") << QStringList();
        QTest::newRow("prefix/folder-with-slash")
            << "/photos/" << QStringList{"a|b"} << QByteArray("RENAME \"/photos/a\" \"b\"\r\n")
            << QStringList();
        QTest::newRow("rows/order-unchanged-kept-empty-left-out")
            << "/p" << QStringList{"c|c", "a|", "b|x"}
            << QByteArray("RENAME \"/p/c\" \"c\"\r\nRENAME \"/p/b\" \"x\"\r\n")
            << QStringList{"/p/a"};
        QTest::newRow("names/percent-doubled")
            << "/50% off" << QStringList{"100%.txt|%1 %%x"}
            << QByteArray("RENAME \"/50%% off/100%%.txt\" \"%%1 %%%%x\"\r\n") << QStringList();
        QTest::newRow("names/signs-untouched")
            << "/p" << QStringList{"a & b ^ c!.txt| lead  trail .txt"}
            << QByteArray("RENAME \"/p/a & b ^ c!.txt\" \" lead  trail .txt\"\r\n")
            << QStringList();
        QTest::newRow("names/unicode-utf8")
            << "/p" << QStringList{QStringLiteral("Zoë.txt|Ωμέγα.txt")}
            << QByteArray("RENAME \"/p/Zo\xc3\xab.txt\" "
                          "\"\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.txt\"\r\n")
            << QStringList();
        QTest::newRow("rows/command-line-row-of-another-folder-left-out")
            << "/first" << QStringList{"a|b|/first", "c|d|/second", "e|f|/first/"}
            << QByteArray("RENAME \"/first/a\" \"b\"\r\nRENAME \"/first/e\" \"f\"\r\n")
            << QStringList{"/second/c"};
    }
    void scriptBytes() {
        QFETCH(QString, folder);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, leftOut);
        RenameListModel list;
        Fill(list, rows);
        const BatchScriptText script = ButtonScript(list, folder);
        QCOMPARE(script.refusal, QString());
        QCOMPARE(script.bytes, bytes);
        QStringList named;
        for (const LineFailure& row : script.leftOut)
            named << row.sourcePath;
        QCOMPARE(named, leftOut);
    }

    // Names are looked at eight characters at a time where they are long enough, the last
    // eight overlapping the ones before.
    void scriptLineCanHold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("short/plain") << QStringLiteral("a b.txt") << true;
        QTest::newRow("short/quote") << QStringLiteral("a\"b") << false;
        QTest::newRow("short/nul") << QStringLiteral("ab") + QChar(0) << false;
        QTest::newRow("long/plain") << QStringLiteral("Trip 0001_IMG_1234.jpg") << true;
        QTest::newRow("long/eight") << QStringLiteral("IMG_0001") << true;
        QTest::newRow("long/quote-first") << QStringLiteral("\"IMG_0001.jpg") << false;
        QTest::newRow("long/cr-second-eight") << QStringLiteral("IMG_0001\r.jpg and more") << false;
        QTest::newRow("long/lf-only-in-the-overlap") << QStringLiteral("IMG_0001\n") << false;
        QTest::newRow("long/nul-last") << QStringLiteral("IMG_0001.jp") + QChar(0) << false;
        // Characters whose low byte is a quote or a line break are other characters.
        QTest::newRow("long/low-bytes-alike")
            << QStringLiteral("\u2222\u0d0a\u0a0d\u2200 x y z") << true;
    }
    void scriptLineCanHold() {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(ScriptLineCanHold(text), holds);
    }

    void refusedRows_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("quote-in-new-name")
            << "/p" << QStringList{"a|b", "c|say \"hi\"", "e|f"} << kLead + "row 2: c";
        QTest::newRow("breaks-and-nul")
            << "/p" << QStringList{"a\rb|x", "ok|ok", "c|d\ne", QString("g|h") + QChar(0)}
            << kLead + "row 1: a b\nrow 3: c\nrow 4: g";
        QTest::newRow("quote-in-folder")
            << "/say \"hi\"" << QStringList{"a|b", "c|d"} << kLead + "row 1: a\nrow 2: c";
        QStringList many;
        for (int i = 1; i <= 12; ++i)
            many << QString("f%1|\"").arg(i);
        QTest::newRow("many-counted")
            << "/p" << many
            << kLead + "row 1: f1\nrow 2: f2\nrow 3: f3\nrow 4: f4\nrow 5: f5\n"
                       "row 6: f6\nrow 7: f7\nrow 8: f8\nrow 9: f9\nrow 10: f10\n"
                       "and 2 more rows.";
    }
    void refusedRows() {
        QFETCH(QString, folder);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        RenameListModel list;
        Fill(list, rows);
        QTemporaryDir dir;
        Put(dir.filePath("tolvane.bat"), "earlier\r\n");
        PosixFileOperations ops;
        QCOMPARE(WriteButtonScript(dir.path(), list, folder, ops).error, message);
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray("earlier\r\n"));
    }

    void rewritingReplaces() {
        QTemporaryDir dir;
        PosixFileOperations ops;
        RenameListModel list;
        Fill(list, {"a|b", "c|d"});
        QCOMPARE(WriteButtonScript(dir.path(), list, "/p", ops).error, QString());
        list.RemoveRows({1});
        QCOMPARE(WriteButtonScript(dir.path(), list, "/p", ops).error, QString());
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray("RENAME \"/p/a\" \"b\"\r\n"));
        list.Clear();
        QCOMPARE(WriteButtonScript(dir.path(), list, "/p", ops).error, QString());
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray());
    }

    void plantedLinkReplacedNotFollowed() {
        QTemporaryDir dir;
        Put(dir.filePath("victim"), "precious");
        QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath("tolvane.bat")));
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        QCOMPARE(WriteButtonScript(dir.path(), list, "/p", ops).error, QString());
        QCOMPARE(Read(dir.filePath("victim")), QByteArray("precious"));
        QVERIFY(!QFileInfo(dir.filePath("tolvane.bat")).isSymLink());
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray("RENAME \"/p/a\" \"b\"\r\n"));
    }

    void writeFailures() {
        QTemporaryDir dir;
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        QVERIFY(QDir().mkdir(dir.filePath("tolvane.bat")));
        QCOMPARE(WriteButtonScript(dir.path(), list, "/p", ops).error,
                 "The file " + dir.path() +
                     "/tolvane.bat could not be written: A folder stands in its place.");
        QCOMPARE(WriteButtonScript(dir.filePath("none"), list, "/p", ops).error,
                 "The file " + dir.path() +
                     "/none/tolvane.bat could not be written: The file does not exist.");
    }

    void currentFolderWhenNoneGiven() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        const BatchFileOutcome outcome = WriteButtonScript({}, list, "/p", ops);
        QDir::setCurrent(before);
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.scriptPath, QDir(dir.path()).canonicalPath() + "/tolvane.bat");
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray("RENAME \"/p/a\" \"b\"\r\n"));
    }

    void batchFileButtonOpensEditor() {
        QTemporaryDir dir;
        const StandInEditor editor(dir.path());
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        QCOMPARE(CreateBatchFile(list, "/p", ops), std::nullopt);
        QTRY_VERIFY(QFile::exists(editor.record));
        QCOMPARE(QString::fromUtf8(Read(editor.record)),
                 QDir(dir.path()).canonicalPath() + "/tolvane.bat");
    }

    // What "&Batch File" may replace: only a script of RENAME lines as it writes them, edited
    // or not; anything else at the name is the user's.
    void replaceableByScript_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("replaceable");
        QTest::newRow("ours/empty") << QByteArray("") << true;
        QTest::newRow("ours/as-written")
            << QByteArray("RENAME \"/p/a\" \"b\"\r\nRENAME \"/p/100%% c\" \"d\"\r\n") << true;
        QTest::newRow("ours/edited")
            << QByteArray("\r\n  ren /p/a b2\n\nRename \"x\" \"y\"") << true;
        QTest::newRow("ours/tab-after-word") << QByteArray("REN\t\"/p/a\" \"b\"\r\n") << true;
        QTest::newRow("user/echo-first")
            << QByteArray("@echo off\r\nRENAME \"/p/a\" \"b\"\r\n") << false;
        QTest::newRow("user/other-line-last")
            << QByteArray("RENAME \"/p/a\" \"b\"\r\ndel *.jpg\r\n") << false;
        QTest::newRow("user/word-begins-with-ren") << QByteArray("RENAMEALL a b\r\n") << false;
        QTest::newRow("user/notes") << QByteArray("my notes") << false;
        QTest::newRow("user/nul-in-rename-line") << QByteArray("RENAME a\0 b\r\n", 14) << false;
    }

    void replaceableByScript() {
        QFETCH(QByteArray, content);
        QFETCH(bool, replaceable);
        QTemporaryDir dir;
        Put(dir.filePath("tolvane.bat"), content);
        QCOMPARE(ReplaceableByScript(dir.filePath("tolvane.bat")), replaceable);
    }

    void replaceableByScriptEntries() {
        QTemporaryDir dir;
        QVERIFY(ReplaceableByScript(dir.filePath("none.bat")));
        Put(dir.filePath("ours.bat"), "RENAME a b\r\n");
        QVERIFY(QFile::link(dir.filePath("ours.bat"), dir.filePath("link.bat")));
        QVERIFY(!ReplaceableByScript(dir.filePath("link.bat")));
        QVERIFY(QDir().mkdir(dir.filePath("folder.bat")));
        QVERIFY(!ReplaceableByScript(dir.filePath("folder.bat")));
        // A pipe is refused at once, never waited on.
        QCOMPARE(QProcess::execute("mkfifo", {dir.filePath("pipe.bat")}), 0);
        QVERIFY(!ReplaceableByScript(dir.filePath("pipe.bat")));
    }

    void batchFileButtonKeepsUsersFile() {
        QTemporaryDir dir;
        const StandInEditor editor(dir.path());
        const QString folder = QDir(dir.path()).canonicalPath();
        Put(dir.filePath("tolvane.bat"), "@echo off\r\nmy own script\r\n");
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        const Message moved{folder +
                                "/tolvane.bat is not a script of RENAME lines, so it was left as "
                                "it is; the script was written to " +
                                folder + "/tolvane-2.bat instead.",
                            "Tolvane", MessageIcon::Information};
        QCOMPARE(CreateBatchFile(list, "/p", ops), std::optional<Message>(moved));
        QCOMPARE(Read(dir.filePath("tolvane.bat")), QByteArray("@echo off\r\nmy own script\r\n"));
        QCOMPARE(Read(dir.filePath("tolvane-2.bat")), QByteArray("RENAME \"/p/a\" \"b\"\r\n"));
        QTRY_COMPARE(QString::fromUtf8(Read(editor.record)), folder + "/tolvane-2.bat");
        // The next script replaces its own, not a third name.
        Fill(list, {"c|d"});
        QCOMPARE(CreateBatchFile(list, "/p", ops), std::optional<Message>(moved));
        QCOMPARE(Read(dir.filePath("tolvane-2.bat")),
                 QByteArray("RENAME \"/p/a\" \"b\"\r\nRENAME \"/p/c\" \"d\"\r\n"));
        // A file of the user's at that name too: the next free one.
        Put(dir.filePath("tolvane-2.bat"), "notes");
        const std::optional<Message> third = CreateBatchFile(list, "/p", ops);
        QVERIFY(third && third->text.endsWith(folder + "/tolvane-3.bat instead."));
        QCOMPARE(Read(dir.filePath("tolvane-2.bat")), QByteArray("notes"));
        QCOMPARE(QDir(dir.path()).entryList({"*.bat"}, QDir::Files, QDir::Name),
                 QStringList({"tolvane-2.bat", "tolvane-3.bat", "tolvane.bat"}));
    }

    void batchFileButtonReportsRefusal() {
        RenameListModel list;
        Fill(list, {"a|\""});
        PosixFileOperations ops;
        QCOMPARE(
            CreateBatchFile(list, "/p", ops),
            std::optional<Message>(Message{kLead + "row 1: a", "Tolvane", MessageIcon::Warning}));
    }

    // For every pair of names the writer accepts, the interpreter reads back exactly that file
    // and that new name.
    void roundTrip_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::newRow("plain") << "/p"
                               << "a.txt"
                               << "b.txt";
        QTest::newRow("percent/runs") << "/50% off"
                                      << "%"
                                      << "a%%%b%";
        QTest::newRow("percent/variables") << "/p"
                                           << "%PATH%"
                                           << "%~1 %%1";
        QTest::newRow("signs") << "/p"
                               << "& ^ ! ; ` $ ( ) | < > ' ,"
                               << "*?[]";
        QTest::newRow("blanks/edges-and-tab") << "/a b"
                                              << "  lead"
                                              << "trail \t ";
        QTest::newRow("backslash") << "/p"
                                   << "a\\"
                                   << "\\b";
        QTest::newRow("command-words") << "/REN"
                                       << "RENAME"
                                       << "REN x y";
        QTest::newRow("leading-dash") << "/p"
                                      << "-rf"
                                      << "--";
        QTest::newRow("unicode") << "/ë" << QStringLiteral("Zoë Ωμέγα")
                                 << QStringLiteral("\U00010428 Straße");
    }
    void roundTrip() {
        QFETCH(QString, folder);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        RenameListModel list;
        list.AppendRows({{oldName, newName, {}}});
        const BatchScriptText script = ButtonScript(list, folder);
        QCOMPARE(script.refusal, QString());
        const ParsedScript commands = ParseScript(script.bytes.toStdString());
        QCOMPARE(commands.size(), size_t(1));
        QCOMPARE(QUtf8StringView(commands[0].refusal).toString(), QString());
        QCOMPARE(QUtf8StringView(commands[0].sourcePath).toString(), folder + "/" + oldName);
        QCOMPARE(QUtf8StringView(commands[0].newName).toString(), newName);
    }
};

QTEST_GUILESS_MAIN(BatchScriptTest)
#include "BatchScriptTest.moc"
