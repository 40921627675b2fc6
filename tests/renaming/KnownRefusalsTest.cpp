#include "renaming/KnownRefusals.h"
#include "renaming/BatchPlan.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kScript =
    QStringLiteral("A script line cannot hold this name; the API(slow) method can rename it.");

} // namespace

// The refusals known before a batch, marked as the window marks them: the rows' checks with the
// known refusals, read back as the tooltips say them.
class KnownRefusalsTest : public QObject {
    Q_OBJECT

private slots:
    void marks_data() {
        QTest::addColumn<QStringList>("rows"); // "old|new", or "old|new|other" for a row of "other"
        QTest::addColumn<bool>("scriptMethod");
        QTest::addColumn<QStringList>("expected");
        const QString outside = QStringLiteral("The file is in %1, not in the listed folder.");
        QTest::newRow("none/plain-rows")
            << QStringList{"a|x", "b|y"} << true << QStringList{"", ""};
        QTest::newRow("script/quote-in-new-name")
            << QStringList{"a|say \"hi\"", "b|y"} << true << QStringList{kScript, ""};
        QTest::newRow("script/line-break-in-new-name")
            << QStringList{"a|two\nlines", "b|y"} << true << QStringList{kScript, ""};
        QTest::newRow("script/carriage-return-in-old-name")
            << QStringList{"c\r|x"} << true << QStringList{kScript};
        QTest::newRow("script/unchanged-quoted-row-is-no-batch")
            << QStringList{"q\"|q\"", "a|x"} << true << QStringList{"", ""};
        QTest::newRow("script/a-row-waiting-on-it-is-held-back")
            << QStringList{"a|b", "b|b\""} << true
            << QStringList{"Waits on row 2 (b), which cannot be renamed.", kScript};
        QTest::newRow("api/quote-and-line-break-are-fine")
            << QStringList{"a|say \"hi\"", "b|two\nlines"} << false << QStringList{"", ""};
        QTest::newRow("outside/either-method")
            << QStringList{"a|x", "o|y|other"} << false << QStringList{"", outside};
        QTest::newRow("outside/before-the-script-reason")
            << QStringList{"o|y\"|other"} << true << QStringList{outside};
    }

    void marks() {
        QFETCH(QStringList, rows);
        QFETCH(bool, scriptMethod);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        const QString listed = root.filePath("listed");
        const QString other = root.filePath("other");
        QVERIFY(QDir().mkpath(listed) && QDir().mkpath(other));
        std::vector<RenameRow> list;
        for (const QString& row : rows) {
            const QStringList parts = row.split('|');
            const bool elsewhere = parts.size() > 2;
            Put((elsewhere ? other : listed) + "/" + parts[0], "x");
            list.push_back({parts[0], parts[1], elsewhere ? other : QString()});
        }
        const std::vector<RowCheck> checks = CheckConflicts(
            list, ListConflictIndex(list, listed), KnownRefusals(list, listed, scriptMethod));
        QStringList verdicts;
        for (std::size_t i = 0; i < checks.size(); ++i)
            verdicts << ConflictText(list, int(i), checks[i]);
        for (QString& text : expected)
            text = text.arg(other);
        QCOMPARE(verdicts, expected);
    }

    void listedFolderThatNoScriptLineHolds() {
        const std::vector<RenameRow> rows{{"a", "x", {}}, {"b", "b", {}}};
        QCOMPARE(KnownRefusals(rows, "/tmp/say \"hi\"", true),
                 (std::vector<Conflict>{Conflict::ScriptCannotHold, Conflict::ScriptCannotHold}));
        QVERIFY(KnownRefusals(rows, "/tmp/say \"hi\"", false).empty());
        QVERIFY(KnownRefusals(rows, "/tmp/plain", true).empty());
    }
};

QTEST_GUILESS_MAIN(KnownRefusalsTest)
#include "KnownRefusalsTest.moc"
