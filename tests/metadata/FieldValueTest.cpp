/*
 * Checks the text that one template field gives for one file, or the reason it gives none. Each
 * data row holds a template of a single field, the name of a metadata sample, and the expected
 * value and reason, exactly one of which is filled in. The value test parses the template with
 * ParseTemplateFields, builds the sample, and passes both to FieldValue with a fixed modification
 * time, so no file on disk is involved. Characters that cannot stand in a file name, the slash and
 * NUL, are expected back as underscores.
 */
#include "metadata/FieldValue.h"

#include <QTest>

namespace {

// A name that matches no branch, such as the "empty" used by the rows, gives default-constructed
// metadata: readable, but with nothing found in it.
FileMetadata Sample(const QString& which) {
    FileMetadata metadata;
    if (which == "full") {
        metadata.taken = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        metadata.camera = "Canon EOS R5";
        metadata.width = 6000;
        metadata.height = 4000;
        metadata.artist = QStringLiteral("Björk");
        metadata.album = "Homogenic";
        metadata.title = "Joga";
        metadata.year = 1997;
        metadata.track = 3;
    } else if (which == "odd") {
        // The NUL is appended as a QChar because a C string literal would end at it. Slash and NUL
        // are each replaced, so the row expects AC_DC_cam.
        metadata.camera = QStringLiteral("AC/DC") + QChar(0) + "cam";
        metadata.artist = "/";
    } else if (which == "unreadable") {
        metadata.unreadable = true;
    }
    return metadata;
}

} // namespace

class FieldValueTest : public QObject {
    Q_OBJECT

private slots:
    void value_data();
    void value();
};

void FieldValueTest::value_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("missing");

    // A null QString compares equal to an empty one in QCOMPARE, so this stands for "no value" as
    // well as "no reason".
    const QString none;
    QTest::newRow("taken/default") << "<taken>"
                                   << "full"
                                   << "2024-05-06" << none;
    QTest::newRow("taken/format") << "<taken:yyyyMMdd_HHmmss>"
                                  << "full"
                                  << "20240506_070809" << none;
    // The slashes come from the format, not from the file: 06/05/24 has to become 06_05_24, so
    // replacement must happen after the date is formatted.
    QTest::newRow("taken/slash-format") << "<taken:dd/MM/yy>"
                                        << "full"
                                        << "06_05_24" << none;
    QTest::newRow("taken/none") << "<taken>"
                                << "empty" << none << "No date taken in this file.";
    QTest::newRow("modified/default") << "<modified>"
                                      << "empty"
                                      << "2023-12-31" << none;
    // The modification time is passed in apart from the metadata, so an unreadable file still has
    // one. 23:59:30 gives 2359, cut and not rounded up to the next minute.
    QTest::newRow("modified/on-unreadable") << "<modified:HHmm>"
                                            << "unreadable"
                                            << "2359" << none;
    QTest::newRow("date/taken-first") << "<date>"
                                      << "full"
                                      << "2024-05-06" << none;
    // With no date taken, the field falls back on the modification time that value() passes in.
    QTest::newRow("date/else-modified") << "<date>"
                                        << "empty"
                                        << "2023-12-31" << none;
    QTest::newRow("camera/model") << "<camera>"
                                  << "full"
                                  << "Canon EOS R5" << none;
    QTest::newRow("camera/slash-and-nul") << "<camera>"
                                          << "odd"
                                          << "AC_DC_cam" << none;
    QTest::newRow("camera/none") << "<camera>"
                                 << "empty" << none << "No camera model in this file.";
    QTest::newRow("size/width") << "<width>"
                                << "full"
                                << "6000" << none;
    QTest::newRow("size/height") << "<height>"
                                 << "full"
                                 << "4000" << none;
    QTest::newRow("size/none") << "<width>"
                               << "empty" << none << "No picture size in this file.";
    QTest::newRow("music/artist") << "<artist>"
                                  << "full" << QStringLiteral("Björk") << none;
    // A value made up of nothing but a slash becomes an underscore; it does not count as missing.
    QTest::newRow("music/artist-only-slash") << "<artist>"
                                             << "odd"
                                             << "_" << none;
    QTest::newRow("music/album") << "<album>"
                                 << "full"
                                 << "Homogenic" << none;
    QTest::newRow("music/title-none") << "<title>"
                                      << "empty" << none << "No title in this file's tags.";
    QTest::newRow("music/year") << "<year>"
                                << "full"
                                << "1997" << none;
    QTest::newRow("music/track") << "<track>"
                                 << "full"
                                 << "3" << none;
    // The number after the colon is the least width: track 3 with width 3 becomes 003.
    QTest::newRow("music/track-padded") << "<track:3>"
                                        << "full"
                                        << "003" << none;
    QTest::newRow("music/track-none") << "<track:2>"
                                      << "empty" << none << "No track number in this file's tags.";
    QTest::newRow("unreadable/taken")
        << "<taken>"
        << "unreadable" << none << "The file's metadata cannot be read.";
    // Unreadable metadata may hide a date taken, so the fallback on the modification time must not
    // apply here, unlike in date/else-modified.
    QTest::newRow("unreadable/date-does-not-guess")
        << "<date>"
        << "unreadable" << none << "The file's metadata cannot be read.";
    QTest::newRow("unreadable/artist")
        << "<artist>"
        << "unreadable" << none << "The file's metadata cannot be read.";
}

void FieldValueTest::value() {
    QFETCH(QString, field);
    QFETCH(QString, metadata);
    QFETCH(QString, value);
    QFETCH(QString, missing);
    const std::vector<TemplatePart> parts = ParseTemplateFields(field);
    // A failed QCOMPARE returns from the test, so parts[0] below is not reached when the list is
    // empty.
    QCOMPARE(parts.size(), std::size_t(1));
    QVERIFY(parts[0].isField);
    // Differs from the sample's date taken in every part, so a row that picked the wrong date
    // cannot pass by chance.
    const QDateTime modified(QDate(2023, 12, 31), QTime(23, 59, 30));
    const FieldText text = FieldValue(parts[0].field, Sample(metadata), modified);
    QCOMPARE(text.value, value);
    QCOMPARE(text.missing, missing);
}

// FieldValue is tested without an event loop or application object. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(FieldValueTest)
#include "FieldValueTest.moc"
