// Reading the photo fields of a big folder: 10,000 JPEGs with real Exif blocks (Qt's encoder,
// Exif written by Exiv2), read through tolvane-meta as the window reads them, against the floor
// of the same run: a bare loop that opens each file and reads its first 64 KiB. Then the second
// preview of the same folder, which must find everything in the cache and read nothing. Files
// are made on disk (/var/tmp), warm in the page cache for both, and removed afterwards.

#include "metadata/MetadataWire.h"
#include "metadata/RowMetadata.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 3;

bool MakePhotos(const QString& folder, std::vector<QString>& paths) {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString first = folder + "/base.jpg";
    if (!image.save(first, "JPEG"))
        return false;
    const QByteArray base = [&] {
        QFile file(first);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QFile::remove(first);
    for (int i = 0; i < kFiles; ++i) {
        const QString path = folder + QStringLiteral("/IMG_%1.JPG").arg(i, 5, 10, QChar('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(base) != base.size())
            return false;
        file.close();
        auto photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        Exiv2::ExifData exif;
        char date[32];
        std::snprintf(date, sizeof date, "2024:%02d:%02d %02d:%02d:%02d", 1 + i % 12, 1 + i % 28,
                      i % 24, i % 60, (i / 60) % 60);
        exif["Exif.Image.Make"] = "Tolvane";
        exif["Exif.Image.Model"] = i % 2 ? "Camera A" : "Camera B";
        exif["Exif.Image.Orientation"] = uint16_t(1);
        exif["Exif.Photo.DateTimeOriginal"] = date;
        exif["Exif.Photo.DateTimeDigitized"] = date;
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
        exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(160);
        exif["Exif.Photo.PixelYDimension"] = uint32_t(120);
        photo->setExifData(exif);
        photo->writeMetadata();
        paths.push_back(path);
    }
    return true;
}

double BareLoop(const std::vector<QString>& paths) {
    QElapsedTimer timer;
    timer.start();
    static char buffer[64 * 1024];
    std::size_t total = 0;
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        total += got > 0 ? std::size_t(got) : 0;
        ::close(fd);
    }
    if (total == 0)
        std::fprintf(stderr, "nothing read\n");
    return timer.nsecsElapsed() / 1e9;
}

// A preview that needs the photo fields, as the window asks for them; returns when every row
// is known.
void Preview(RowMetadata& rows, const std::vector<QString>& paths) {
    rows.SetFiles(paths);
    rows.Need(wire::ImageSource);
    while (rows.PendingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A first preview: every file read through a new helper.
double FirstPreview(const std::vector<QString>& paths, int& unreadable) {
    QElapsedTimer timer;
    timer.start();
    MetadataReader reader(TOLVANE_META, std::chrono::seconds(10));
    RowMetadata rows(reader);
    Preview(rows, paths);
    const double seconds = timer.nsecsElapsed() / 1e9;
    unreadable = 0;
    for (int row = 0; row < rows.RowCount(); ++row)
        unreadable += rows.Of(row).unreadable || !rows.Of(row).taken.isValid() ? 1 : 0;
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir("/var/tmp/tolvane-bench-metadata-XXXXXX");
    std::vector<QString> paths;
    std::printf("making %d JPEGs with Exif...\n", kFiles);
    if (!dir.isValid() || !MakePhotos(dir.path(), paths)) {
        std::fprintf(stderr, "cannot make the photos\n");
        return 1;
    }
    double bare = 1e300, first = 1e300;
    int unreadable = 0;
    BareLoop(paths); // the page cache warm for every round
    for (int round = 0; round < kRounds; ++round) {
        bare = std::min(bare, BareLoop(paths));
        first = std::min(first, FirstPreview(paths, unreadable));
    }

    MetadataReader reader(TOLVANE_META, std::chrono::seconds(10));
    RowMetadata rows(reader);
    Preview(rows, paths);
    const qint64 sentFirst = reader.FilesSent();
    QElapsedTimer timer;
    timer.start();
    Preview(rows, paths);
    const double second = timer.nsecsElapsed() / 1e9;
    const qint64 sentSecond = reader.FilesSent() - sentFirst;

    std::printf("%d JPEGs, best of %d rounds\n", kFiles, kRounds);
    std::printf("  bare loop (open + read 64 KiB):  %8.3f s\n", bare);
    std::printf("  first preview through the helper: %8.3f s  (%.2fx the bare loop; limits 2 s "
                "and 3x)  %d without a date\n",
                first, first / bare, unreadable);
    std::printf("  second preview:                   %8.3f s  files read again: %lld, pending: "
                "%d\n",
                second, static_cast<long long>(sentSecond), rows.PendingCount());
    const bool ok = first < 2.0 && first / bare <= 3.0 && sentSecond == 0 &&
                    rows.PendingCount() == 0 && unreadable == 0;
    std::printf("%s\n", ok ? "within limits" : "OUT OF LIMITS");
    return ok ? 0 : 1;
}
