// A keystroke in "Template:" with 100,000 rows in the list, as the user meets it: the key event
// sent to the shown window's field, its handler, and the event loop until the list has painted
// the new names; then until the rows that cannot be renamed are marked. On tmpfs and on disk.
//
// Targets: the new names painted within 16 ms (one frame at 60 Hz), the marks within 100 ms.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "bench/WindowBench.h"
#include "platform/LargeBlocks.h"
#include "rows/RenameListModel.h"
#include "window/RenameListView.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr double kNamesTargetMs = 16;
constexpr double kMarksTargetMs = 100;
constexpr int kKeystrokes = 21;
constexpr int kRows = 100000;

bool Keystrokes(const char* where, const QString& base) {
    QTemporaryDir dir(base + QStringLiteral("/bench_keystroke-XXXXXX"));
    if (!dir.isValid() || !bench::MakeFiles(dir.path(), kRows)) {
        std::printf("cannot make %d files under %s\n", kRows, qPrintable(base));
        return false;
    }
    bench::StopwatchPresenter messages;
    const auto form = bench::OpenForTyping(dir.path(), messages);
    bench::ListWatch watch(*form->ListBox1);

    std::vector<double> names, marks;
    for (int key = 0; key < kKeystrokes; ++key) {
        bench::TypeKeystroke(*form, watch, key);
        bench::Await([&] { return watch.Painted() && watch.Marked(); });
        names.push_back(watch.Painted() ? watch.PaintedMs() : 1000);
        marks.push_back(watch.Marked() ? watch.MarkedMs() : 1000);
    }
    const double namesMs = bench::Median(names), marksMs = bench::Median(marks);
    std::printf("%-5s keystroke at %d rows, median of %d: new names painted %.1f ms (worst %.1f, "
                "target %.0f ms), conflicts marked %.1f ms (worst %.1f, target %.0f ms)\n",
                where, kRows, kKeystrokes, namesMs, bench::Worst(names), kNamesTargetMs, marksMs,
                bench::Worst(marks), kMarksTargetMs);
    return namesMs <= kNamesTargetMs && marksMs <= kMarksTargetMs;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures as they come, also into a file
    GiveLargeBlocksBackWhenFreed();           // as the program does
    QApplication app(argc, argv);
    bool met = Keystrokes("disk", QStringLiteral("/var/tmp"));
    met = Keystrokes("tmpfs", QStringLiteral("/dev/shm")) && met;
    std::printf("targets: %s\n", met ? "met" : "MISSED");
    return 0;
}
