/*
 * Runs the real metadata helper on small generated media files and checks what comes back, then
 * checks the cache built on top of it. ReadAll queues paths on a MetadataReader and runs the event
 * loop until every result has arrived through the filesRead signal; Described turns each result
 * into one line to compare. Further tests make the helper crash, hang or be absent, and expect
 * that to cost no more than the files concerned. The last test puts RowMetadata over the reader
 * and follows the FilesSent count to see which files are read again.
 */
#include "metadata/MetadataWire.h"
#include "metadata/RowMetadata.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

using namespace std::chrono_literals;

namespace {

// What was read, as one line: only the values the file has.
QString Described(const FileMetadata& metadata) {
    // Values are added in a fixed order and joined by semicolons, so expected strings must keep
    // that order. A readable file without any values gives an empty string, which differs from
    // "unreadable".
    QStringList shown;
    if (metadata.unreadable)
        shown << "unreadable";
    if (metadata.taken.isValid())
        shown << "taken=" + metadata.taken.toString("yyyy-MM-dd HH:mm:ss");
    if (!metadata.camera.isEmpty())
        shown << "camera=" + metadata.camera;
    // One dimension is enough to show the size, so a half-read size such as 40x0 appears in the
    // line instead of vanishing.
    if (metadata.width > 0 || metadata.height > 0)
        shown << QStringLiteral("size=%1x%2").arg(metadata.width).arg(metadata.height);
    // The first element names std::pair so that the type of the list can be deduced; the other two
    // braces convert to it.
    for (const auto& [name, value] : {std::pair{"artist", metadata.artist},
                                      {"album", metadata.album},
                                      {"title", metadata.title}})
        if (!value.isEmpty())
            shown << QString(name) + "=" + value;
    if (metadata.year > 0)
        shown << "year=" + QString::number(metadata.year);
    if (metadata.track > 0)
        shown << "track=" + QString::number(metadata.track);
    return shown.join(';');
}

// Reads the files through the real helper and waits for every answer.
void ReadAll(MetadataReader& reader, const QStringList& paths, std::uint8_t sources,
             std::vector<MetadataReader::Result>& results) {
    // Connected before the first Read so that no batch is missed. The connection lasts as long as
    // the reader, so a second ReadAll on the same reader would append each batch twice.
    QObject::connect(&reader, &MetadataReader::filesRead,
                     [&](const std::vector<MetadataReader::Result>& batch) {
                         results.insert(results.end(), batch.begin(), batch.end());
                     });
    for (const QString& path : paths)
        reader.Read(path, sources);
    // Runs the event loop while waiting, which delivers the answers. On a timeout the macro
    // returns from this function alone and the caller goes on, so callers must check the results
    // themselves before they index them.
    QTRY_COMPARE_WITH_TIMEOUT(int(results.size()), int(paths.size()), 20000);
}

const MusicTags kMusic{QStringLiteral("Björk"), "Homogenic", "Jóga", 1997, 3};

} // namespace

class MetadataReaderTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void crashOrHangCostsOneFile_data();
    void crashOrHangCostsOneFile();
    void missingHelperLeavesFilesUnreadable();
    void cacheReadsEachFileOnce();

private:
    // Shared by the rows of reads(), which fill it once, and by the missing-helper test, which
    // takes paths inside it that do not exist.
    QTemporaryDir dir;
};

void MetadataReaderTest::reads_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("sources");
    QTest::addColumn<QString>("expected");

    // Copied to int to match the type of the column; reads() casts back to the eight-bit mask that
    // the reader takes.
    const int image = wire::ImageSource;
    const int audio = wire::AudioSource;
    QTest::newRow("jpeg/original-date-and-model")
        << "original.jpg" << image << "taken=2024-05-06 07:08:09;camera=Canon EOS R5;size=64x48";
    QTest::newRow("jpeg/digitized-when-no-original")
        << "digitized.jpg" << image << "taken=2021-01-02 03:04:05;size=32x16";
    QTest::newRow("jpeg/original-wins-over-digitized")
        << "both.jpg" << image << "taken=2024-05-06 07:08:09;size=32x16";
    QTest::newRow("jpeg/no-exif") << "plain.jpg" << image << "size=40x30";
    // A date of all zeros counts as no date, and the rest of the file is still read.
    QTest::newRow("jpeg/date-left-blank-by-camera") << "zero-date.jpg" << image << "size=8x8";
    // Cut after 40 bytes, the file still starts as a JPEG but cannot be read to its size, so it is
    // unreadable. The garbage rows below differ: nothing is recognised there, which gives an empty
    // result and no failure.
    QTest::newRow("jpeg/truncated") << "truncated.jpg" << image << "unreadable";
    QTest::newRow("garbage/named-jpg") << "garbage.jpg" << image << "";
    QTest::newRow("garbage/empty-file") << "empty.jpg" << image << "";
    // Sources that were not asked for stay out of the result, even though this picture has a date,
    // a model and a size.
    QTest::newRow("jpeg/only-audio-asked") << "original.jpg" << audio << "";
    QTest::newRow("mp3/id3v2") << "v2.mp3" << audio
                               << QStringLiteral(
                                      "artist=Björk;album=Homogenic;title=Jóga;year=1997;track=3");
    QTest::newRow("mp3/id3v1-only")
        << "v1.mp3" << audio << "artist=Bjork;album=Homogenic;title=Joga;year=1997;track=3";
    QTest::newRow("flac/vorbis-comment")
        << "song.flac" << audio
        << QStringLiteral("artist=Björk;album=Homogenic;title=Jóga;year=1997;track=3");
    // Asking for picture data from a music file adds nothing and does not make the file
    // unreadable.
    QTest::newRow("mp3/both-sources")
        << "v2.mp3" << (image | audio)
        << QStringLiteral("artist=Björk;album=Homogenic;title=Jóga;year=1997;"
                          "track=3");
    QTest::newRow("missing/file") << "gone.jpg" << image << "unreadable";
}

void MetadataReaderTest::reads() {
    QFETCH(QString, fixture);
    QFETCH(int, sources);
    QFETCH(QString, expected);
    const QString folder = dir.path();
    // The fixtures are written by whichever row runs first, and later rows find original.jpg and
    // skip this. The strings given to PutJpeg are the original date, the digitized date and the
    // camera model, in that order.
    if (!QFile::exists(folder + "/original.jpg")) {
        PutJpeg(folder + "/original.jpg", 64, 48, {"2024:05:06 07:08:09", {}, "Canon EOS R5"});
        PutJpeg(folder + "/digitized.jpg", 32, 16, {{}, "2021:01:02 03:04:05", {}});
        PutJpeg(folder + "/both.jpg", 32, 16, {"2024:05:06 07:08:09", "2021:01:02 03:04:05", {}});
        PutJpeg(folder + "/plain.jpg", 40, 30);
        PutJpeg(folder + "/zero-date.jpg", 8, 8, {"0000:00:00 00:00:00", {}, {}});
        // Needs original.jpg to be written already, as it is made from that file's first 40 bytes.
        Put(folder + "/truncated.jpg", Read(folder + "/original.jpg").left(40));
        Put(folder + "/garbage.jpg", QByteArray(3000, '\x5a'));
        Put(folder + "/empty.jpg", {});
        PutMp3(folder + "/v2.mp3", kMusic);
        PutMp3(folder + "/v1.mp3", {"Bjork", "Homogenic", "Joga", 1997, 3}, true);
        PutFlac(folder + "/song.flac", kMusic);
    }
    MetadataReader reader(TOLVANE_META, 10s);
    std::vector<MetadataReader::Result> results;
    ReadAll(reader, {folder + "/" + fixture}, std::uint8_t(sources), results);
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(Described(results[0].metadata), expected);
    // The result carries the mask that was asked for, even when the file is missing or had nothing
    // to give.
    QCOMPARE(results[0].metadata.sources, std::uint8_t(sources));
}

void MetadataReaderTest::crashOrHangCostsOneFile_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("crash") << QByteArray("TOLVANE_META_CRASH_ON");
    QTest::newRow("hang") << QByteArray("TOLVANE_META_HANG_ON");
}

void MetadataReaderTest::crashOrHangCostsOneFile() {
    QFETCH(QByteArray, fault);
    QTemporaryDir folder;
    QStringList paths;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        paths << folder.filePath(name);
        // Each file has its own name as camera model, so an answer matched to the wrong path would
        // show in the comparison.
        PutJpeg(paths.back(), 8, 8, {"2020:02:02 02:02:02", {}, name});
    }
    // Set before the reader exists, because a child process gets its environment when it starts.
    // The value names the one file that triggers the fault.
    qputenv(fault, "b.jpg");
    // The short limit ends the hang row quickly, far inside the 20 seconds that ReadAll waits.
    MetadataReader reader(TOLVANE_META, 300ms);
    std::vector<MetadataReader::Result> results;
    ReadAll(reader, paths, wire::ImageSource, results);
    // Cleared before anything is compared: a failing QCOMPARE would return at once and leave the
    // fault set for later tests. A timeout in ReadAll still gets here, since it leaves just that
    // function.
    qunsetenv(fault);
    QStringList shown;
    for (const MetadataReader::Result& result : results)
        shown << QFileInfo(result.path).fileName() + ":" + Described(result.metadata);
    // The order is checked too: the faulty file keeps its place, and the files queued behind it
    // are still read in full.
    QCOMPARE(shown, QStringList({"a.jpg:taken=2020-02-02 02:02:02;camera=a.jpg;size=8x8",
                                 "b.jpg:unreadable",
                                 "c.jpg:taken=2020-02-02 02:02:02;camera=c.jpg;size=8x8",
                                 "d.jpg:taken=2020-02-02 02:02:02;camera=d.jpg;size=8x8"}));
}

void MetadataReaderTest::missingHelperLeavesFilesUnreadable() {
    // When the helper cannot be started, every file still has to be answered, or ReadAll would run
    // into its timeout.
    MetadataReader reader(dir.filePath("no-such-helper"), 10s);
    std::vector<MetadataReader::Result> results;
    ReadAll(reader, {dir.filePath("a.jpg"), dir.filePath("b.jpg")}, wire::ImageSource, results);
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(Described(results[0].metadata), "unreadable");
    QCOMPARE(Described(results[1].metadata), "unreadable");
}

// The FilesSent count is the measure throughout: 0 before any need, 3 after the first read, still
// 3 on a relisting, 6 once audio is needed too, and 7 after one file has changed.
void MetadataReaderTest::cacheReadsEachFileOnce() {
    QTemporaryDir folder;
    std::vector<QString> paths;
    for (const char* name : {"1.jpg", "2.jpg", "3.mp3"})
        paths.push_back(folder.filePath(name));
    PutJpeg(paths[0], 8, 8, {"2020:01:01 00:00:00", {}, "One"});
    PutJpeg(paths[1], 8, 8, {"2020:01:02 00:00:00", {}, "Two"});
    PutMp3(paths[2], kMusic);

    MetadataReader reader(TOLVANE_META, 10s);
    RowMetadata rows(reader);
    rows.SetFiles(paths);
    QCOMPARE(reader.FilesSent(), 0); // nothing before a template needs it
    rows.Need(wire::ImageSource);
    // No event loop has run since Need, so no answer can have been delivered and all three rows
    // are still pending.
    QCOMPARE(rows.PendingCount(), 3);
    QVERIFY(rows.Pending(0));
    QTRY_COMPARE(rows.PendingCount(), 0);
    QCOMPARE(reader.FilesSent(), 3);
    QCOMPARE(rows.Of(1).camera, "Two");

    // The same folder listed again (another preview, a return to it): read from the cache.
    rows.SetFiles(paths);
    QCOMPARE(rows.PendingCount(), 0);
    QCOMPARE(rows.Of(0).camera, "One");
    QCOMPARE(reader.FilesSent(), 3);

    // A template that needs more reads each file once more, both sources together.
    rows.Need(wire::AudioSource);
    QTRY_COMPARE(rows.PendingCount(), 0);
    QCOMPARE(reader.FilesSent(), 6);
    QCOMPARE(rows.Of(2).artist, QStringLiteral("Björk"));
    // The second read must not lose the picture data that the first one found.
    QCOMPARE(rows.Of(0).camera, "One");

    // A file changed since: only it is read again.
    const QByteArray first = QFile::encodeName(paths[0]);
    // Only the times change, not the contents, and they go back to a moment in 2020. A stamp that
    // differs must therefore be enough for a new read, even when it is older than the cached one.
    const utimbuf times{1'600'000'000, 1'600'000'000};
    QCOMPARE(::utime(first.constData(), &times), 0);
    rows.SetFiles(paths);
    QCOMPARE(rows.PendingCount(), 1);
    QVERIFY(rows.Pending(0));
    QTRY_COMPARE(rows.PendingCount(), 0);
    // Six plus one: the changed file is sent once, although both sources are needed by now.
    QCOMPARE(reader.FilesSent(), 7);
    QCOMPARE(rows.Stamp(0).Modified().toSecsSinceEpoch(), 1'600'000'000);
}

// The reader's answers arrive through the event loop, so an application object is needed, but no
// display.
QTEST_GUILESS_MAIN(MetadataReaderTest)
#include "MetadataReaderTest.moc"
