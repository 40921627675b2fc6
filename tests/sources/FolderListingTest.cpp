/*
 * Checks how a folder is read, filtered by a pattern, put in natural order and turned into rename
 * rows. MatchesPattern and SortNaturally are first tested on bare names, then ListFolderFiles
 * combines them on a real folder that initTestCase fills with files, links, a subfolder and a
 * pipe. ListedFiles narrows a listing already read, and ListedRows carries names and file
 * identities into rows. Collation depends on environment variables, which belong to the whole
 * process, so the tests that set them do it through a guard object that restores them.
 */
#include "sources/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Names = std::vector<QString>;

// Sets the locale variables for the life of a test row and puts the old values back.
class SessionLocale {
public:
    // An empty value means "unset this variable". Name each variable once: the old values go back
    // in the order they were saved, so a second entry for a name would save the first entry's
    // value and restore that last.
    SessionLocale(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            // Saved before the change below. qgetenv returns an empty array both for an unset
            // variable and for one set to nothing, so wasSet has to tell them apart.
            saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Runs on each way out of the scope, also when a failing QCOMPARE returns early, so a failed
    // row does not pass its locale on to the next.
    ~SessionLocale() {
        for (const Saved& old : saved) {
            if (old.wasSet)
                qputenv(old.name, old.value);
            else
                qunsetenv(old.name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name has to outlive this object. The string literals
        // used here do.
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved;
};

class FolderListingTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

    // A failing QVERIFY returns from this helper alone. The test is marked as failed, but its
    // caller runs on.
    void MakeFile(const QString& name) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The target is stored as given and read relative to the folder that holds the link. symlink
    // does not check that it exists, which is what makes "dangling.txt" possible.
    void MakeLink(const QString& target, const QString& name) {
        QCOMPARE(symlink(QFile::encodeName(target).constData(),
                         QFile::encodeName(folder.filePath(name)).constData()),
                 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        for (const char* name : {"b.txt", "A.TXT", "a.txt", "IMG_10.jpg", "IMG_2.jpg", "IMG_1.jpg",
                                 "README", ".hidden.txt", "Report for May.txt"})
            MakeFile(QString::fromUtf8(name));
        // From here on come entries whose names fit "*.txt" but which are not all files to list:
        // the folder, its content, the dangling link, the link to a folder and the pipe must stay
        // out. The link to a file is listed.
        QVERIFY(QDir(folder.path()).mkdir("sub.txt"));
        MakeFile("sub.txt/inside.txt");
        MakeLink("b.txt", "link-to-file.txt");
        MakeLink("missing.txt", "dangling.txt");
        MakeLink("sub.txt", "link-to-folder.txt");
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe.txt")).constData(), 0600), 0);
    }

    void matchesPattern_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("all/with-dot") << "a.txt"
                                      << "*.*" << true;
        // "*.*" stands for every name, with or without a dot. Read literally, it would miss
        // README.
        QTest::newRow("all/without-dot") << "README"
                                         << "*.*" << true;
        QTest::newRow("all/dot-first") << ".profile"
                                       << "*.*" << true;
        QTest::newRow("all/ends-in-dot") << "a."
                                         << "*.*" << true;
        QTest::newRow("ext/lower-name") << "a.txt"
                                        << "*.TXT" << true;
        QTest::newRow("ext/upper-name") << "b.TXT"
                                        << "*.TXT" << true;
        QTest::newRow("ext/mixed-name") << "c.Txt"
                                        << "*.txt" << true;
        QTest::newRow("ext/last-dot-only") << "archive.tar.gz"
                                           << "*.GZ" << true;
        // The pattern has to cover the whole name: after ".tar" there is still ".gz" left over, so
        // this is no match.
        QTest::newRow("ext/inner-is-no-match") << "archive.tar.gz"
                                               << "*.TAR" << false;
        QTest::newRow("ext/longer-extension") << "a.txts"
                                              << "*.TXT" << false;
        QTest::newRow("ext/no-dot-name") << "README"
                                         << "*.README" << false;
        // The dot in the pattern needs a dot in the name. Here the name is the bare extension and
        // has none.
        QTest::newRow("ext/no-dot-before") << "TXT"
                                           << "*.TXT" << false;
        QTest::newRow("ext/hidden-style") << ".profile"
                                          << "*.PROFILE" << true;
        QTest::newRow("ext/empty-entry") << "a."
                                         << "*." << true;
        QTest::newRow("ext/empty-entry-other") << "a.txt"
                                               << "*." << false;
        QTest::newRow("ext/unicode-case") << "foto.ÉTÉ"
                                          << "*.été" << true;
        QTest::newRow("literal/bracket") << "a.[1]"
                                         << "*.[1]" << true;
        // Brackets are plain characters. In a shell pattern "[1]" would be a set and match "a.1".
        QTest::newRow("literal/bracket-is-no-set") << "a.1"
                                                   << "*.[1]" << false;
        // Each "?" takes exactly one character: "a" before the dot and "x" after the "t".
        QTest::newRow("wild/question") << "a.tx"
                                       << "?.T?" << true;
        // The first ".ab" that fits ends too early, with another ".ab" still to come. The star has
        // to be extended until it covers "ab.ab" and the rest fits the end of the name.
        QTest::newRow("wild/backtrack") << "ab.ab.ab"
                                        << "*.ab" << true;
    }
    void matchesPattern() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(MatchesPattern(name, pattern), matches);
    }

    void sortNaturally_data() {
        QTest::addColumn<Names>("names");
        QTest::addColumn<Names>("sorted");
        QTest::newRow("digits/by-value")
            << Names{"IMG_10", "IMG_2", "IMG_1"} << Names{"IMG_1", "IMG_2", "IMG_10"};
        // The numbers are 10^20 and 10^20 - 1, both above the largest unsigned 64-bit value of
        // about 1.8 * 10^19. Compared as text, the "1" would come before the "9" and give the
        // wrong order.
        QTest::newRow("digits/beyond-64-bit")
            << Names{"x100000000000000000000", "x99999999999999999999"}
            << Names{"x99999999999999999999", "x100000000000000000000"};
        // "02" and "2" have the same value, so the text breaks the tie and "0" comes before "2".
        QTest::newRow("digits/leading-zero-tie")
            << Names{"IMG_2", "IMG_02", "IMG_1"} << Names{"IMG_1", "IMG_02", "IMG_2"};
        QTest::newRow("case/insensitive")
            << Names{"zeta", "Beta", "alpha"} << Names{"alpha", "Beta", "zeta"};
        // The names are equal when case is ignored, so character codes decide, and capitals have
        // the lower ones. The next row starts from another order and must end the same, which
        // keeps a list from depending on the order in which the folder is read.
        QTest::newRow("case/tie-broken-by-text")
            << Names{"a.txt", "A.txt", "A.TXT"} << Names{"A.TXT", "A.txt", "a.txt"};
        QTest::newRow("case/tie-other-listing-order")
            << Names{"A.TXT", "a.txt", "A.txt"} << Names{"A.TXT", "A.txt", "a.txt"};
        QTest::newRow("letters/accent-by-letter")
            << Names{"zed", "Eve", "Émile"} << Names{"Émile", "Eve", "zed"};
        QTest::newRow("empty") << Names{} << Names{};
    }
    void sortNaturally() {
        QFETCH(Names, names);
        QFETCH(Names, sorted);
        SortNaturally(names);
        QCOMPARE(names, sorted);
    }

    // The environment as the user's session sets it; an empty value is left unset.
    void sortNaturallyInUserCollation_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcCollate");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<Names>("names");
        QTest::addColumn<Names>("sorted");
        // One set of names tells the two collations apart: Swedish puts Å, Ä and Ö after Z, while
        // English files them under A and O. In English "Ärlig" comes before "Åsa" because "r"
        // precedes "s".
        const Names nordic{"Örn", "Zebra", "Åsa", "Ärlig", "apa", "Ara"};
        const Names swedish{"apa", "Ara", "Zebra", "Åsa", "Ärlig", "Örn"};
        const Names english{"apa", "Ara", "Ärlig", "Åsa", "Örn", "Zebra"};
        QTest::newRow("sv/after-z")
            << QByteArray() << QByteArray() << QByteArray("sv_SE.UTF-8") << nordic << swedish;
        QTest::newRow("sv/digits-by-value")
            << QByteArray("sv_SE.UTF-8") << QByteArray() << QByteArray()
            << Names{"Öl_10", "Öl_2", "öl_1"} << Names{"öl_1", "Öl_2", "Öl_10"};
        QTest::newRow("de/umlaut-with-its-letter")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << Names{"Zebra", "Ärger", "Birne", "Apfel"}
            << Names{"Apfel", "Ärger", "Birne", "Zebra"};
        // These rows set variables that disagree, and the order shows which one was used: LC_ALL
        // goes before LC_COLLATE, and LC_COLLATE before LANG.
        QTest::newRow("lc-collate/over-lang") << QByteArray() << QByteArray("sv_SE.UTF-8")
                                              << QByteArray("de_DE.UTF-8") << nordic << swedish;
        QTest::newRow("lc-all/over-lc-collate")
            << QByteArray("de_DE.UTF-8") << QByteArray("sv_SE.UTF-8") << QByteArray() << nordic
            << english;
        // "C" still overrides the Swedish LC_COLLATE, but is then sorted as English. Plain
        // character codes would put "Ara" and "Zebra" ahead of "apa".
        QTest::newRow("c/english")
            << QByteArray("C") << QByteArray("sv_SE.UTF-8") << QByteArray() << nordic << english;
        QTest::newRow("posix/english") << QByteArray() << QByteArray("POSIX")
                                       << QByteArray("sv_SE.UTF-8") << nordic << english;
        QTest::newRow("unset/english")
            << QByteArray() << QByteArray() << QByteArray() << nordic << english;
        // A locale that is not known falls back to English order, and the row after it shows that
        // digits still count by value.
        QTest::newRow("unknown/english")
            << QByteArray("xx_YY.UTF-8") << QByteArray() << QByteArray() << nordic << english;
        QTest::newRow("unknown/digits-by-value")
            << QByteArray("xx_YY.UTF-8") << QByteArray() << QByteArray() << Names{"IMG_10", "IMG_2"}
            << Names{"IMG_2", "IMG_10"};
    }
    void sortNaturallyInUserCollation() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcCollate);
        QFETCH(QByteArray, lang);
        QFETCH(Names, names);
        QFETCH(Names, sorted);
        // Has to stand before both the sort and the listing, and live until the end of the test,
        // as both are expected to follow these variables.
        const SessionLocale session({{"LC_ALL", lcAll}, {"LC_COLLATE", lcCollate}, {"LANG", lang}});
        // A folder of those files is listed in the same order: its names are put in order
        // before they are decoded for the list, ASCII and other names alike.
        QTemporaryDir files;
        for (const QString& name : names) {
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SortNaturally(names);
        QCOMPARE(names, sorted);
        QCOMPARE(ListFolderFiles(files.path(), "*.*").names, sorted);
    }

    void listFolder_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Names>("listed");
        // Names differing only in case stay in a fixed order, and IMG_10 follows IMG_2. The hidden
        // file is missing even though "*.*" matches names that begin with a dot, so it is the
        // listing that leaves it out.
        QTest::newRow("all") << "*.*"
                             << Names{"A.TXT",
                                      "a.txt",
                                      "b.txt",
                                      "IMG_1.jpg",
                                      "IMG_2.jpg",
                                      "IMG_10.jpg",
                                      "link-to-file.txt",
                                      "README",
                                      "Report for May.txt"};
        QTest::newRow("ext/any-case")
            << "*.txt"
            << Names{"A.TXT", "a.txt", "b.txt", "link-to-file.txt", "Report for May.txt"};
        QTest::newRow("ext/natural-order")
            << "*.JPG" << Names{"IMG_1.jpg", "IMG_2.jpg", "IMG_10.jpg"};
        QTest::newRow("ext/no-dot-name-not-listed") << "*.README" << Names{};
    }
    void listFolder() {
        QFETCH(QString, pattern);
        QFETCH(Names, listed);
        QCOMPARE(ListFolderFiles(folder.path(), pattern).names, listed);
    }

    void narrowingKeepsOrderAndFiles() {
        DirectoryListing sorted;
        sorted.names = {"IMG_1.jpg", "a.txt", "IMG_10.JPG", "README"};
        // names and files run in parallel: entry k of one belongs to entry k of the other.
        // Narrowing has to drop the same positions from both, here 1 and 3, which leaves
        // identities 11 and 13.
        sorted.files = {{1, 11}, {1, 12}, {1, 13}, {1, 14}};
        const FolderFiles files = ListedFiles(sorted, "*.jpg");
        // The extra parentheses are needed: the preprocessor does not see braces as grouping and
        // would split the macro's arguments at the comma inside them.
        QCOMPARE(files.names, (Names{"IMG_1.jpg", "IMG_10.JPG"}));
        QVERIFY((files.files == std::vector<FileIdentity>{{1, 11}, {1, 13}}));
    }

    // The sort puts the names in another order than the folder's: each row must still carry the
    // file its own name led to.
    void eachRowCarriesTheFileItsNameLedTo() {
        const std::vector<RenameRow> rows = ListedRows(ListFolderFiles(folder.path(), "*.*"));
        QCOMPARE(rows.size(), std::size_t(9));
        for (const RenameRow& row : rows) {
            struct stat status;
            // lstat does not follow links, so the row for "link-to-file.txt" has to carry the
            // identity of the link itself. With stat, the expected inode would be that of b.txt.
            QCOMPARE(lstat(QFile::encodeName(folder.filePath(row.oldName)).constData(), &status),
                     0);
            QCOMPARE(row.file.inode, std::uint64_t(status.st_ino));
            QCOMPARE(row.file.device, std::uint64_t(status.st_dev));
        }
    }

    void listFolderThatCannotBeOpened() {
        // A folder that cannot be read gives an empty list of names, the same as a folder with no
        // match.
        QCOMPARE(ListFolderFiles(folder.filePath("no such folder"), "*.*").names, Names{});
    }
};

QTEST_GUILESS_MAIN(FolderListingTest)
#include "FolderListingTest.moc"
