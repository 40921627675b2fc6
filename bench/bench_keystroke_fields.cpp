// A keystroke in "Template:" with 100,000 photos in the list while their fields are being read,
// against the same keystroke with no field in the template, in the same run: the key event sent
// to the shown window's field, its handler, and the event loop until the list has painted the
// new names. The photos are one small JPEG with an Exif block (Qt's encoder, Exiv2) written
// 100,000 times on disk; tolvane-meta reads them in the background as the window does.
//
// Target: the median keystroke with "<taken>" in the template within 10% of the one without.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "bench/WindowBench.h"
#include "metadata/RowMetadata.h"
#include "platform/LargeBlocks.h"
#include "rows/RenameListModel.h"
#include "window/RenameListView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

namespace {

constexpr int kRows = 100000;
constexpr int kKeystrokes = 21;
constexpr double kTargetRatio = 1.10;

QByteArray PhotoBytes(const QString& folder) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder + "/photo.jpg";
    image.save(path, "JPEG");
    auto photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    Exiv2::ExifData exif;
    exif["Exif.Image.Model"] = "Camera";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:05:06 07:08:09";
    photo->setExifData(exif);
    photo->writeMetadata();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    return bytes;
}

bool MakePhotos(const QString& folder) {
    const QByteArray bytes = PhotoBytes(folder);
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    for (int i = 0; i < kRows; ++i) {
        const int fd =
            ::open((prefix + bench::FileName(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            return false;
        ::close(fd);
    }
    return !bytes.isEmpty();
}

int PendingRows(const RenameListModel& list) {
    int pending = 0;
    for (const RenameRow& row : list.rows())
        pending += row.newName == PendingName ? 1 : 0;
    return pending;
}

// The median of keystrokes typed while `going` holds (at most kKeystrokes).
template <typename Going>
double Keystrokes(Form1& form, bench::ListWatch& watch, Going going, int& typed) {
    std::vector<double> painted;
    for (typed = 0; typed < kKeystrokes && going(); ++typed) {
        bench::TypeKeystroke(form, watch, typed);
        bench::Await([&] { return watch.Painted(); });
        painted.push_back(watch.Painted() ? watch.PaintedMs() : 1000);
    }
    return painted.empty() ? 0 : bench::Median(painted);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    GiveLargeBlocksBackWhenFreed(); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir dir(QStringLiteral("/var/tmp/bench_keystroke_fields-XXXXXX"));
    if (!dir.isValid() || !MakePhotos(dir.path())) {
        std::printf("cannot make %d photos\n", kRows);
        return 1;
    }
    bench::StopwatchPresenter messages;
    const auto form = bench::OpenForTyping(dir.path(), messages);
    bench::ListWatch watch(*form->ListBox1);

    int typed = 0;
    const double plainMs = Keystrokes(
        *form, watch, [] { return true; }, typed);

    form->Text4->setText(QStringLiteral("<taken> ####_*"));
    form->Text4->end(false);
    const RenameListModel& list = form->ListBox1->Model();
    const int pendingBefore = PendingRows(list);
    int typedWhileReading = 0;
    const double fieldsMs = Keystrokes(
        *form, watch, [&] { return PendingRows(list) > 0; }, typedWhileReading);
    const int pendingAfter = PendingRows(list);

    // Then with every row read: each date formatted once, kept for the keystrokes after.
    bench::Await([&] { return PendingRows(list) == 0; }, 120000);
    int typedWhenRead = 0;
    const double readMs = Keystrokes(
        *form, watch, [] { return true; }, typedWhenRead);

    const double ratio = plainMs > 0 ? fieldsMs / plainMs : 0;
    std::printf("keystroke at %d rows, median: no field %.1f ms (%d keys); \"<taken>\" while "
                "read %.1f ms (%d keys, rows pending %d then %d): %.2fx, target %.2fx\n",
                kRows, plainMs, typed, fieldsMs, typedWhileReading, pendingBefore, pendingAfter,
                ratio, kTargetRatio);
    std::printf("  once every row is read: %.1f ms (%.2fx the keystroke without a field)\n", readMs,
                plainMs > 0 ? readMs / plainMs : 0);
    const bool met = typedWhileReading >= 5 && ratio <= kTargetRatio;
    std::printf("target: %s\n", met ? "met" : "MISSED");
    return 0;
}
