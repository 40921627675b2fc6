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
        QCOMPARE(FollowUndo(rows, renamed, "/listed"), 1);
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
        QCOMPARE(FollowUndo(rows, renamed, "/l"), 4);
        QCOMPARE(Shown(rows), (QStringList{"a>b", "b>c", "c>a", "d>e"}));
    }

    void commandLineArgumentsFollow() {
        QStringList args{"/l/a.txt", "/l/sub/../b.txt", "/l/c.txt", "/elsewhere/a.txt"};
        FollowMovedArguments(args, {{"a.txt", "n1.txt"}, {"b.txt", "n2.txt"}}, "/l");
        QCOMPARE(args, (QStringList{"/l/n1.txt", "/l/n2.txt", "/l/c.txt", "/elsewhere/a.txt"}));
    }
};

QTEST_GUILESS_MAIN(ListFollowsTest)
#include "ListFollowsTest.moc"
