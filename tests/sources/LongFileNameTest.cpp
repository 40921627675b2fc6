#include "sources/LongFileName.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Answers drive paths of another system from a table of prefix -> stored name, and records
// every prefix it is asked for.
class StandInLookup final : public DirectoryLookup {
public:
    explicit StandInLookup(QHash<QString, QString> stored)
        : stored(std::move(stored)) {}
    QString StoredName(const QString& path) const override {
        asked.append(path);
        // A path missing from the table gives a null QString, which stands for "no such entry".
        return stored.value(path);
    }
    // This and IdentityOf only complete the interface, with fixed answers. The drive path tests
    // rest on StoredName.
    bool IsFile(const QString&) const override { return false; }
    FileIdentity IdentityOf(const QString&) const override { return {}; }

    // mutable because StoredName is const, yet has to record its calls.
    mutable QStringList asked;

private:
    QHash<QString, QString> stored;
};

} // namespace

class LongFileNameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    StoredNameLookup lookup;

private slots:
    void drivePath_data() {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QStringList>("asked");
        // Each question keeps the components as they were typed: the second one still begins with
        // "c:\LONGFO~1", not with the long name just found. The drive is copied without a
        // question.
        QTest::newRow("short/expanded-drive-case-kept")
            << "c:\\LONGFO~1\\REPORT~1.TXT"
            << "c:\\Long folder\\Report for May.txt"
            << QStringList{"c:\\LONGFO~1", "c:\\LONGFO~1\\REPORT~1.TXT"};
        QTest::newRow("long/stored-case")
            << "C:\\docs\\report.txt"
            << "C:\\DOCS\\Report.TXT" << QStringList{"C:\\docs", "C:\\docs\\report.txt"};
        // The walk ends at the first missing component, so the path with "A.TXT" is not asked for.
        QTest::newRow("missing/middle-component")
            << "C:\\DOCS\\NOPE\\A.TXT"
            << "" << QStringList{"C:\\DOCS", "C:\\DOCS\\NOPE"};
        QTest::newRow("missing/last-component")
            << "C:\\DOCS\\NOPE.TXT"
            << "" << QStringList{"C:\\DOCS", "C:\\DOCS\\NOPE.TXT"};
    }
    void drivePath() {
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        QFETCH(QStringList, asked);
        // The table compares case exactly. "C:\docs" and "C:\DOCS" are both there because
        // different rows ask for each spelling.
        const StandInLookup standIn({{"c:\\LONGFO~1", "Long folder"},
                                     {"c:\\LONGFO~1\\REPORT~1.TXT", "Report for May.txt"},
                                     {"C:\\docs", "DOCS"},
                                     {"C:\\DOCS", "DOCS"},
                                     {"C:\\docs\\report.txt", "Report.TXT"}});
        QCOMPARE(GetLongFileName(shortName, standIn), longName);
        QCOMPARE(standIn.asked, asked);
    }

    // Qt Test calls this by its name before the first test, wherever it stands in the class.
    void initTestCase() {
        QVERIFY(root.isValid());
        QDir dir(root.path());
        QVERIFY(dir.mkpath("Long folder/.hidden folder"));
        QVERIFY(dir.mkpath("Ünïcødé"));
        for (const char* name : {"Long folder/Report for May.txt",
                                 "Long folder/.hidden folder/Notes", "Ünïcødé/Été.txt"}) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(symlink("Long folder", QFile::encodeName(dir.filePath("link")).constData()), 0);
    }

    void posixPath_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("longRelative");
        QTest::newRow("blanks") << "/Long folder/Report for May.txt"
                                << "/Long folder/Report for May.txt";
        QTest::newRow("unicode") << "/Ünïcødé/Été.txt"
                                 << "/Ünïcødé/Été.txt";
        QTest::newRow("hidden-folder-found") << "/Long folder/.hidden folder/Notes"
                                             << "/Long folder/.hidden folder/Notes";
        QTest::newRow("folder") << "/Long folder"
                                << "/Long folder";
        // Separators are rebuilt, not copied: one at the end is dropped, and doubled ones become
        // one.
        QTest::newRow("trailing-separator") << "/Long folder/"
                                            << "/Long folder";
        QTest::newRow("doubled-separator") << "//Long folder//Report for May.txt"
                                           << "/Long folder/Report for May.txt";
        // The link is a component like others and keeps the name "link". It is not replaced by the
        // "Long folder" it leads to.
        QTest::newRow("link-keeps-its-own-name") << "/link/Report for May.txt"
                                                 << "/link/Report for May.txt";
        QTest::newRow("missing/last") << "/Long folder/Report for June.txt"
                                      << "";
        QTest::newRow("missing/after-found") << "/Long folder/none/Report for May.txt"
                                             << "";
        QTest::newRow("missing/wrong-case-on-case-sensitive-fs") << "/long folder"
                                                                 << "";
    }
    void posixPath() {
        QFETCH(QString, relative);
        QFETCH(QString, longRelative);
        // An empty column means that no path is expected. Joined to the root, it would wrongly
        // expect the root folder itself.
        const QString expected = longRelative.isEmpty() ? QString() : root.path() + longRelative;
        // The components of the temporary folder's own path are part of the argument, so they too
        // have to come back unchanged.
        QCOMPARE(GetLongFileName(root.path() + relative, lookup), expected);
    }

    void rootAndEmpty() {
        // The root has no component to look up and stays as it is, so an empty result still means
        // missing or empty input.
        QCOMPARE(GetLongFileName("/", lookup), QString("/"));
        QCOMPARE(GetLongFileName("", lookup), QString());
    }
};

QTEST_GUILESS_MAIN(LongFileNameTest)
#include "LongFileNameTest.moc"
