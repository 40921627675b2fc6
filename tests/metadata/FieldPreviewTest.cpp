/*
 * Makes a small folder of photos, music and plain files, then checks the names that templates with
 * metadata fields give them. The files are written once and the tests only read them; each test
 * builds its own list, reader and row metadata. Values arrive after the first pass over the rows,
 * so the table-driven test waits until nothing is pending and runs the preview again, while
 * another test follows the rows as their readings come in. A conflict test works on rows alone, to
 * show that a field's problem is what the user is told.
 */
#include "metadata/RowMetadata.h"
#include "preview/ConflictCheck.h"
#include "preview/Preview.h"
#include "rows/RenameListModel.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

using namespace std::chrono_literals;

// The preview of a folder of photos and music files made here, through the real tolvane-meta.
class FieldPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void names_data();
    void names();
    void missingFieldIsAConflict();
    void rowsWaitUntilRead();

private:
    // The preview with every row read; each row as "new name", or "new name | reason".
    QStringList Preview(const QString& templateText);

    QTemporaryDir dir;
    // Names in the order of the preview's rows. The lists in names_data() and the counter values
    // in them depend on this order.
    QStringList files;
    // The modification time given to all the files, so that templates falling back on it have a
    // known result.
    QDateTime modified;
};

// QTest calls this once, before the first test. The set covers each case the templates need:
// photos with date and camera, a JPEG with a size but neither of those, tagged music, and a text
// file with no metadata.
void FieldPreviewTest::initTestCase() {
    const QString folder = dir.path() + "/";
    PutJpeg(folder + "DSC_0001.JPG", 32, 16, {"2024:05:06 09:30:00", {}, "NIKON Z 6"});
    PutJpeg(folder + "IMG_0001.JPG", 64, 48, {"2024:05:06 10:00:00", {}, "Canon EOS R5"});
    Put(folder + "notes.txt", "not a photo");
    PutJpeg(folder + "plain.jpg", 40, 30);
    PutFlac(folder + "song.flac", {"AC/DC", "Back in Black", "Hells Bells", 1980, 1});
    PutMp3(folder + "song.mp3",
           {QStringLiteral("Björk"), "Homogenic", QStringLiteral("Jóga"), 1997, 3});
    files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // Local time, thirty seconds before the new year: if it were read in a zone further east, the
    // 2023 expected from <modified:yyyy> would turn into 2024.
    modified = QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30));
    for (const QString& name : files) {
        const utimbuf times{modified.toSecsSinceEpoch(), modified.toSecsSinceEpoch()};
        QCOMPARE(::utime(QFile::encodeName(folder + name).constData(), &times), 0);
    }
}

// Works in two passes. The first asks for the fields the template uses and leaves rows waiting for
// them; the second, once the readings are in, writes the final names.
QStringList FieldPreviewTest::Preview(const QString& templateText) {
    RenameListModel list;
    std::vector<RenameRow> rows;
    std::vector<QString> paths;
    for (const QString& name : files) {
        rows.push_back({name, {}, {}});
        paths.push_back(dir.filePath(name));
    }
    list.AppendRows(std::move(rows));
    MetadataReader reader(TOLVANE_META, 10s);
    // Built on the reader, so the reader is declared first and is destroyed last.
    RowMetadata fields(reader);
    fields.SetFiles(paths);
    PreviewRules rules;
    rules.templateOn = true;
    rules.templateText = templateText;
    UpdatePreview(list, rules, 0, &fields);
    // qWaitFor keeps the event loop running, which lets the readings be delivered. On a timeout
    // the single odd row makes the caller's comparison fail with a readable cause.
    if (!QTest::qWaitFor([&] { return fields.PendingCount() == 0; }, 20000))
        return {"still pending"};
    UpdatePreview(list, rules, 0, &fields);
    QStringList shown;
    for (const RenameRow& row : list.rows())
        shown << (row.fieldProblem.isEmpty() ? row.newName
                                             : row.newName + " | " + row.fieldProblem);
    return shown;
}

// A template replaces the name up to the extension, and each row keeps its own extension. A field
// without a value becomes empty text, so a template of one missing field leaves just ".txt", with
// the reason beside it.
void FieldPreviewTest::names_data() {
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QStringList>("expected");

    // Rows: DSC_0001.JPG, IMG_0001.JPG, notes.txt, plain.jpg, song.flac, song.mp3
    const QString noDate = " | No date taken in this file.";
    QTest::newRow("photo/taken-with-time")
        << "<taken:yyyyMMdd_HHmmss>"
        << QStringList{"20240506_093000.JPG", "20240506_100000.JPG", ".txt" + noDate,
                       ".jpg" + noDate,       ".flac" + noDate,      ".mp3" + noDate};
    // Unlike <taken>, <date> has a value for every file here: the date taken for the two photos,
    // the modification date for the rest. The ### is the row's number in three digits, so the
    // third row gets 003.
    QTest::newRow("photo/date-falls-back-to-modified")
        << "<date>_###"
        << QStringList{"2024-05-06_001.JPG", "2024-05-06_002.JPG",  "2023-12-31_003.txt",
                       "2023-12-31_004.jpg", "2023-12-31_005.flac", "2023-12-31_006.mp3"};
    // The * stands for the old name without its extension. notes.txt lacks camera, width and
    // height, yet only the camera is reported: the reason names the first missing field in the
    // template.
    QTest::newRow("photo/camera-and-size")
        << "<camera> <width>x<height> *"
        << QStringList{"NIKON Z 6 32x16 DSC_0001.JPG",
                       "Canon EOS R5 64x48 IMG_0001.JPG",
                       " x notes.txt | No camera model in this file.",
                       " 40x30 plain.jpg | No camera model in this file.",
                       " x song.flac | No camera model in this file.",
                       " x song.mp3 | No camera model in this file."};
    // <track:2> pads to two digits, so track 1 becomes 01. The slash in "AC/DC" turns into an
    // underscore, because a file name cannot contain one.
    QTest::newRow("music/track-title")
        << "<track:2> - <artist> - <title>"
        << QStringList{" -  - .JPG | No track number in this file's tags.",
                       " -  - .JPG | No track number in this file's tags.",
                       " -  - .txt | No track number in this file's tags.",
                       " -  - .jpg | No track number in this file's tags.",
                       QStringLiteral("01 - AC_DC - Hells Bells.flac"),
                       QStringLiteral("03 - Björk - Jóga.mp3")};
    QTest::newRow("music/album-year") << "<album> (<year>)"
                                      << QStringList{" ().JPG | No album in this file's tags.",
                                                     " ().JPG | No album in this file's tags.",
                                                     " ().txt | No album in this file's tags.",
                                                     " ().jpg | No album in this file's tags.",
                                                     "Back in Black (1980).flac",
                                                     "Homogenic (1997).mp3"};
    QTest::newRow("modified/reads-no-file")
        << "<modified:yyyy>-*"
        << QStringList{"2023-DSC_0001.JPG", "2023-IMG_0001.JPG", "2023-notes.txt",
                       "2023-plain.jpg",    "2023-song.flac",    "2023-song.mp3"};
    // <name> is not a field, so it stays as literal text and is no problem for the row. A single #
    // counts without padding.
    QTest::newRow("literal/no-field-name")
        << "<name>_#" << QStringList{"<name>_1.JPG", "<name>_2.JPG",  "<name>_3.txt",
                                     "<name>_4.jpg", "<name>_5.flac", "<name>_6.mp3"};
    // Each run of # is a counter of its own, even when the year between them is empty. Row 1 gives
    // 01 and 01, so 0101; joined into one four-digit counter it would be 0001. Row 5 gives 05,
    // 1980 and 05.
    QTest::newRow("markers/counter-does-not-reach-across")
        << "##<year>##"
        << QStringList{"0101.JPG | No year in this file's tags.",
                       "0202.JPG | No year in this file's tags.",
                       "0303.txt | No year in this file's tags.",
                       "0404.jpg | No year in this file's tags.",
                       "05198005.flac",
                       "06199706.mp3"};
}

void FieldPreviewTest::names() {
    QFETCH(QString, templateText);
    QFETCH(QStringList, expected);
    QCOMPARE(Preview(templateText), expected);
}

void FieldPreviewTest::missingFieldIsAConflict() {
    // Two rows without a date would both be ".jpg": each is refused for its own reason first.
    std::vector<RenameRow> rows = {
        {"a.jpg", ".jpg", {}}, {"b.jpg", ".jpg", {}}, {"c.jpg", "2024.jpg", {}}};
    rows[0].fieldProblem = "No date taken in this file.";
    // A row still waiting for its reading is held back in the same way as one whose field is
    // missing.
    rows[1].fieldProblem = PendingReason();
    const std::vector<RowCheck> checks = CheckConflicts(rows, {{{}, {"a.jpg", "b.jpg", "c.jpg"}}});
    QCOMPARE(ConflictText(rows, checks[0]), "No date taken in this file.");
    QCOMPARE(ConflictText(rows, checks[1]), "The file's metadata is still being read.");
    // The third row has a name of its own and no field problem, so the trouble in the other two
    // must not spread to it.
    QCOMPARE(checks[2].conflict, Conflict::None);
}

// Row 0 is IMG_0001.JPG here, not the first file by name, so its camera must be Canon and not
// Nikon: a mix-up between rows would show.
void FieldPreviewTest::rowsWaitUntilRead() {
    RenameListModel list;
    list.AppendRows({{"IMG_0001.JPG", {}, {}}, {"DSC_0001.JPG", {}, {}}});
    MetadataReader reader(TOLVANE_META, 10s);
    RowMetadata fields(reader);
    fields.SetFiles({dir.filePath("IMG_0001.JPG"), dir.filePath("DSC_0001.JPG")});
    PreviewRules rules;
    rules.templateOn = true;
    rules.templateText = "<camera>";
    UpdatePreview(list, rules, 0, &fields);
    // Column 1 holds the new name. Until the reading arrives it shows the pending text, and the
    // row carries the matching reason.
    QCOMPARE(list.List(0, 1), PendingName);
    QCOMPARE(list.rows()[0].fieldProblem, PendingReason());

    // Each reading that comes in writes its rows' names, and no other row's.
    list.setData(list.index(1, 1), "edited by hand.JPG");
    std::vector<int> read;
    // The rows are collected in the order they are told, and the new name is written from inside
    // the signal, without another pass over the whole list.
    connect(&fields, &RowMetadata::rowsRead, this, [&](const std::vector<int>& rows) {
        read.insert(read.end(), rows.begin(), rows.end());
        UpdateRows(list, rules, 0, {rows.front()}, fields);
    });
    // Lets the event loop run until both readings are in; the slot above does its work during this
    // wait.
    QTRY_COMPARE(fields.PendingCount(), 0);
    // Readings are told in row order here, beginning with the first row.
    QCOMPARE(read.front(), 0);
    QCOMPARE(list.List(0, 1), "Canon EOS R5.JPG");
    QVERIFY(list.rows()[0].fieldProblem.isEmpty());
}

// Runs under a QCoreApplication, so no display is needed, while the event loop that the waits
// above depend on is still there.
QTEST_GUILESS_MAIN(FieldPreviewTest)
#include "FieldPreviewTest.moc"
