#include "renaming/ListFollows.h"
#include "sources/CommandLineFiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Shown(const std::vector<RenameRow>& rows) {
    QStringList shown;
    for (const RenameRow& row : rows)
        shown << row.oldName + ">" + row.newName;
    return shown;
}

// The undo of `renamed`, each file back by its one step.
StoredUndo Undone(const std::vector<FileMove>& renamed) {
    StoredUndo undo;
    for (const FileMove& move : renamed) {
        undo.wentBack.push_back({undo.steps.size(), undo.steps.size()});
        undo.steps.push_back({move.oldName.toStdString(), move.newName.toStdString(), {}, -1});
    }
    return undo;
}

// The moves turned round: the files as they went back.
std::vector<FileMove> Back(std::vector<FileMove> moves) {
    for (FileMove& move : moves)
        std::swap(move.oldName, move.newName);
    return moves;
}

} // namespace

// After a batch the rows show the names the files have; after its undo, the names they got back.
class ListFollowsTest : public QObject {
    Q_OBJECT

private slots:
    void batchThenUndo() {
        QTemporaryDir other;
        // b was refused (it keeps its state); "a" of another folder is another file.
        std::vector<RenameRow> rows{
            {"a", "x", {}}, {"b", "y", {}}, {"c", "c", {}}, {"a", "x", other.path()}};
        const std::vector<FileMove> renamed{{"a", "x"}};
        QCOMPARE(FollowRenames(rows, renamed, "/listed"), 1);
        QCOMPARE(Shown(rows), (QStringList{"x>x", "b>y", "c>c", "a>x"}));
        QCOMPARE(FollowUndo(rows, Undone(renamed), "/listed"), Back(renamed));
        QCOMPARE(Shown(rows), (QStringList{"a>x", "b>y", "c>c", "a>x"}));
    }

    void swapFollowsBothRows() {
        std::vector<RenameRow> rows{{"a", "b", {}}, {"b", "a", {}}};
        const std::vector<FileMove> renamed{{"a", "b"}, {"b", "a"}};
        QCOMPARE(FollowRenames(rows, renamed, "/l"), 2);
        QCOMPARE(Shown(rows), (QStringList{"b>b", "a>a"}));
    }

    // A cycle's files move out of the rows' order (c, then b, then a): each row still follows
    // its own file, and so does the row after the cycle.
    void movesOutOfTheRowsOrderFollowToo() {
        std::vector<RenameRow> rows{{"a", "b", {}}, {"b", "c", {}}, {"c", "a", {}}, {"d", "e", {}}};
        const std::vector<FileMove> renamed{{"c", "a"}, {"b", "c"}, {"a", "b"}, {"d", "e"}};
        QCOMPARE(FollowRenames(rows, renamed, "/l"), 4);
        QCOMPARE(Shown(rows), (QStringList{"b>b", "c>c", "a>a", "e>e"}));
        QCOMPARE(FollowUndo(rows, Undone(renamed), "/l"), Back(renamed));
        QCOMPARE(Shown(rows), (QStringList{"a>b", "b>c", "c>a", "d>e"}));
    }

    // The undone files are matched to rows by the names the rows show, as the record's bytes
    // read as text; a file no row shows went back all the same.
    void undoFollowsTheRowsShowingTheBatchsNames_data() {
        QTest::addColumn<QList<QByteArray>>("steps"); // from, to, from, to, ...
        QTest::addColumn<QStringList>("rows");        // the rows' old names
        QTest::addColumn<QStringList>("shown");       // and after the undo
        QTest::addColumn<QStringList>("moves");       // the files as they went back
        QTest::newRow("utf-8") << QList<QByteArray>{"\xc3\x84rger.txt", "Gr\xc3\xbc\xc3\x9f.txt"}
                               << QStringList{"Grüß.txt"} << QStringList{"Ärger.txt"}
                               << QStringList{"Grüß.txt>Ärger.txt"};
        // The bytes of "Ä" read one by one are another name, of another file.
        QTest::newRow("bytes-read-as-latin-1")
            << QList<QByteArray>{"a", "\xc3\x84"} << QStringList{"\u00c3\u0084", "Ä"}
            << QStringList{"\u00c3\u0084", "a"} << QStringList{"Ä>a"};
        QTest::newRow("row-taken-off-the-list")
            << QList<QByteArray>{"a", "x", "b", "y"} << QStringList{"y"} << QStringList{"b"}
            << QStringList{"x>a", "y>b"};
    }
    void undoFollowsTheRowsShowingTheBatchsNames() {
        QFETCH(QList<QByteArray>, steps);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, moves);
        StoredUndo undo;
        for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
            undo.wentBack.push_back({undo.steps.size(), undo.steps.size()});
            undo.steps.push_back({steps[i].toStdString(), steps[i + 1].toStdString(), {}, -1});
        }
        std::vector<RenameRow> list;
        for (const QString& name : rows)
            list.push_back({name, name, {}});

        QStringList went;
        for (const FileMove& move : FollowUndo(list, undo, "/l"))
            went << move.oldName + ">" + move.newName;

        QStringList after;
        for (const RenameRow& row : list)
            after << row.oldName;
        QCOMPARE(after, shown);
        QCOMPARE(went, moves);
    }

    void commandLineArgumentsFollow() {
        QStringList args{"/l/a.txt", "/l/sub/../b.txt", "/l/c.txt", "/elsewhere/a.txt"};
        FollowMovedArguments(args, {{"a.txt", "n1.txt"}, {"b.txt", "n2.txt"}}, "/l");
        QCOMPARE(args, (QStringList{"/l/n1.txt", "/l/n2.txt", "/l/c.txt", "/elsewhere/a.txt"}));
    }
};

QTEST_GUILESS_MAIN(ListFollowsTest)
#include "ListFollowsTest.moc"
