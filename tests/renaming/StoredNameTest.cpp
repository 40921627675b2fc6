/*
 * Takes a table of names through the places where a batch writes them and compares the bytes with
 * those of QFile::encodeName. A name goes into a plain buffer, into a journal step in memory, into
 * a record stored and read back, and into a line of the batch script. Many of the names sit at the
 * limits of the ASCII path: the last ASCII character, the first beyond it, and characters placed
 * where a look at eight at a time could miss them.
 */
#include "renaming/StoredName.h"
#include "journal/JournalStore.h"
#include "platform/system/FolderHandle.h"
#include "renaming/BatchRecording.h"
#include "renaming/BatchScript.h"
#include "rows/RenameListModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A batch writes its names into its record and its script itself, ASCII ones by a path of their
// own: each must come out as the bytes QFile::encodeName gives, the names the system stores.
class StoredNameTest : public QObject {
    Q_OBJECT

private slots:
    void bytesAsEncodeNameGivesThem_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ascii/plain") << QStringLiteral("IMG_0001.jpg");
        QTest::newRow("ascii/empty") << QString();
        QTest::newRow("ascii/last-one") << QStringLiteral("a\u007f");
        QTest::newRow("ascii/percent") << QStringLiteral("100% %%.txt");
        QTest::newRow("beyond/first-past-ascii") << QStringLiteral("a\u0080");
        QTest::newRow("beyond/latin-1-at-the-end") << QStringLiteral("Zo\u00eb");
        QTest::newRow("beyond/percent-and-accent") << QStringLiteral("%\u00e9%");
        QTest::newRow("beyond/cjk") << QStringLiteral("写真 1.jpg");
        QTest::newRow("beyond/outside-16-bits") << QStringLiteral("\U0001F600.png");
        QTest::newRow("beyond/replacement-character") << QStringLiteral("\ufffd.txt");
        QTest::newRow("beyond/longest-name") << QString(255, QChar(0x00e9));
        // Long names are looked at eight characters at a time, the last eight overlapping.
        QTest::newRow("ascii/eight-at-a-time") << QStringLiteral("IMG_0001IMG_0002.jpg");
        QTest::newRow("beyond/first-of-eight") << QStringLiteral("\u00e9abcdefg");
        // Nine characters: the first eight are ASCII, so the accent shows up just in the second
        // look, at characters 2 to 9.
        QTest::newRow("beyond/only-in-the-overlap") << QStringLiteral("abcdefgh\u00e9");
        // U+0100 has a zero low byte; a test of low bytes alone would take this name for ASCII.
        QTest::newRow("beyond/low-byte-zero") << QStringLiteral("abcdefghijklmno\u0100p");
        // U+FF21 cut to its low byte would be 0x21, an exclamation mark.
        QTest::newRow("beyond/fullwidth") << QStringLiteral("abcdefghijk\uff21");
        QTest::newRow("lone-surrogate/high-at-the-end") << QStringLiteral("a") + QChar(0xd800);
        QTest::newRow("lone-surrogate/low-inside")
            << QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b");
    }
    void bytesAsEncodeNameGivesThem() {
        QFETCH(QString, name);
        const QByteArray stored = QFile::encodeName(name);
        const QByteArray doubled = QByteArray(stored).replace("%", "%%");

        QByteArray room(StoredNameSpace(name.size()), '\0');
        // PutStoredName returns the end of what it wrote, so the difference is the length in
        // bytes.
        room.truncate(PutStoredName(name, room.data()) - room.constData());
        QCOMPARE(room, stored);

        // The added percent sign keeps the two names different, even for the empty name, and puts
        // one into the script line of plain names too.
        const RenameStep step{0, name, name + QStringLiteral("%"), -1, -1, {}};
        const JournalStep held = StoredStep(step);
        QCOMPARE(QByteArray::fromStdString(held.from), stored);
        QCOMPARE(QByteArray::fromStdString(held.to), stored + "%");

        // The record a batch writes before its first rename, read back.
        const QTemporaryDir home;
        JournalStore store = JournalStore::Open(QFile::encodeName(home.path()).toStdString());
        const FolderHandle folder =
            FolderHandle::Open(QFile::encodeName(home.path()).toStdString());
        QString refusal;
        const std::unique_ptr<BatchJournal> journal =
            BeginBatch(store, folder, {{step}, {}}, refusal);
        QVERIFY2(journal != nullptr, qPrintable(refusal));
        BatchRecord recorded;
        // Read by name while the journal is still open and no step is marked.
        QVERIFY(store.Read(journal->name(), recorded));
        QCOMPARE(recorded.steps.size(), std::size_t(1));
        QVERIFY(recorded.steps[0] == held);

        RenameListModel list;
        list.AppendRows({{step.from, step.to, {}}});
        const BatchScriptText script = BuildBatchScript(list, QStringLiteral("/p"), {{step}, {}});
        QCOMPARE(script.refusal, QString());
        // The source is a full path, the target a bare name. Percent signs are doubled because a
        // batch file would otherwise read them as the start of a variable: "100% %%.txt" is
        // written as "100%% %%%%.txt".
        QCOMPARE(script.bytes, "RENAME \"/p/" + doubled + "\" \"" + doubled + "%%\"\r\n");
    }
};

QTEST_GUILESS_MAIN(StoredNameTest)
#include "StoredNameTest.moc"
