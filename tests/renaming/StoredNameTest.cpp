#include "renaming/StoredName.h"
#include "renaming/BatchRecording.h"
#include "renaming/BatchScript.h"
#include "rows/RenameListModel.h"

#include <QFile>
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
        QTest::newRow("lone-surrogate/high-at-the-end") << QStringLiteral("a") + QChar(0xd800);
        QTest::newRow("lone-surrogate/low-inside")
            << QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b");
    }
    void bytesAsEncodeNameGivesThem() {
        QFETCH(QString, name);
        const QByteArray stored = QFile::encodeName(name);
        const QByteArray doubled = QByteArray(stored).replace("%", "%%");

        QByteArray room(StoredNameSpace(name.size()), '\0');
        room.truncate(PutStoredName(name, room.data()) - room.constData());
        QCOMPARE(room, stored);

        const RenameStep step{0, name, name + QStringLiteral("%"), -1, -1, {}};
        const JournalStep recorded = StoredStep(step);
        QCOMPARE(QByteArray::fromStdString(recorded.from), stored);
        QCOMPARE(QByteArray::fromStdString(recorded.to), stored + "%");

        RenameListModel list;
        list.AppendRows({{step.from, step.to, {}}});
        const BatchScriptText script = BuildBatchScript(list, QStringLiteral("/p"), {{step}, {}});
        QCOMPARE(script.refusal, QString());
        QCOMPARE(script.bytes, "RENAME \"/p/" + doubled + "\" \"" + doubled + "%%\"\r\n");
    }
};

QTEST_GUILESS_MAIN(StoredNameTest)
#include "StoredNameTest.moc"
