// The change of folder without a window: the File1 listing, the extension filter, the rows of
// the rename list and the preview, for big folders, against the physical floor of the same run:
// a bare readdir + stat of every entry and a natural sort of the names through precomputed
// collation keys. Folders are made on disk (/var/tmp), not tmpfs, and removed afterwards.

#include "bench/BareListing.h"
#include "preview/Preview.h"
#include "rows/RenameListModel.h"
#include "sources/ExtensionFilter.h"
#include "sources/FolderListing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 3;

// Seconds, each the best of the rounds. The huge start value lets the first measured time replace
// it through std::min. Each field keeps its own minimum, so the parts may come from different
// rounds and can add up to less than the total.
struct Timings {
    double baseline = 1e300, floorWithoutStat = 1e300;
    double list = 1e300, extensions = 1e300, rows = 1e300, preview = 1e300, total = 1e300;
};

double Seconds(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e9;
}

// Makes count empty files and stops at the first that cannot be made. File 7 is "f7.e7" with
// distinct extensions, else "f7.doc", as 7 % 5 picks the third of the five.
bool MakeFolder(const QString& path, int count, bool distinctExtensions) {
    static const char* const few[] = {"txt", "jpg", "doc", "png", "mp3"};
    for (int i = 0; i < count; ++i) {
        const QByteArray name =
            distinctExtensions
                ? QByteArray("f") + QByteArray::number(i) + ".e" + QByteArray::number(i)
                : QByteArray("f") + QByteArray::number(i) + "." + few[i % 5];
        // O_EXCL refuses a name that already exists, so success means exactly count new files, the
        // number Measure expects.
        const int fd = open((QFile::encodeName(path) + "/" + name).constData(),
                            O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0)
            return false;
        close(fd);
    }
    return true;
}

// Clears ok on a wrong count but never sets it, so one failure lasts through later folders. Once
// it is false, && skips the bare listings and their times mean nothing.
Timings Measure(const QString& folder, int expected, bool& ok) {
    Timings best;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        ok = ok && BareListing(folder, true) == size_t(expected);
        best.baseline = std::min(best.baseline, Seconds(timer));
        timer.restart();
        ok = ok && BareListing(folder, false) == size_t(expected);
        best.floorWithoutStat = std::min(best.floorWithoutStat, Seconds(timer));

        // A new model each round, so the rows always go into an empty list.
        RenameListModel list;
        QElapsedTimer total, step;
        total.start();
        step.start();
        std::vector<QString> names = ListFolderFiles(folder, "*.*").names;
        best.list = std::min(best.list, Seconds(step));
        step.restart();
        // Must run before the rows are made, because that loop moves the strings out of names.
        const QStringList entries = ExtensionEntries(names);
        best.extensions = std::min(best.extensions, Seconds(step));
        step.restart();
        std::vector<RenameRow> rows;
        rows.reserve(names.size());
        for (QString& name : names)
            rows.push_back({std::move(name), {}, {}});
        list.AppendRows(std::move(rows));
        best.rows = std::min(best.rows, Seconds(step));
        step.restart();
        const PreviewOutcome outcome = UpdatePreview(list, PreviewRules{}, 0);
        best.preview = std::min(best.preview, Seconds(step));
        // Read before the checks below, so they are not timed.
        best.total = std::min(best.total, Seconds(total));
        ok = ok && outcome.rowCount == expected && list.ListCount() == expected &&
             entries.size() > 1;
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool ok = true;
    bool withinTargets = true;
    std::printf("%-8s %-10s %10s %10s %8s   %8s %8s %8s %8s\n", "files", "extensions", "baseline",
                "folder", "ratio", "list", "filter", "rows", "preview");
    for (int count : {1000, 32767, 100000}) {
        for (bool distinct : {false, true}) {
            // Lives for one pass of the loop, so each folder is deleted before the next is made,
            // and also on the early return.
            QTemporaryDir folder(QStringLiteral("/var/tmp/tolvane-bench-XXXXXX"));
            if (!folder.isValid() || !MakeFolder(folder.path(), count, distinct)) {
                std::fprintf(stderr, "cannot make the folder of %d files\n", count);
                return 2;
            }
            const Timings t = Measure(folder.path(), count, ok);
            const double ratio = t.total / t.baseline;
            std::printf("%-8d %-10s %8.3f s %8.3f s %7.2fx   %8.3f %8.3f %8.3f %8.3f   %8.3f s "
                        "%7.2fx\n",
                        count, distinct ? "distinct" : "few", t.baseline, t.total, ratio, t.list,
                        t.extensions, t.rows, t.preview, t.floorWithoutStat,
                        t.total / t.floorWithoutStat);
            // The ratio binds every folder, the one second only the largest: 32,767 files in 1.2 s
            // at 2.8x pass, 100,000 files with the same figures do not.
            withinTargets = withinTargets && ratio <= 3.0 && (count < 100000 || t.total < 1.0);
        }
    }
    std::printf("targets (100,000 files under 1 s, every folder within 3x): %s\n",
                withinTargets ? "met" : "MISSED");
    if (!ok)
        std::fprintf(stderr, "a listing did not give the files made\n");
    // A missed target is only printed; the exit status reports wrong counts, and 2 above means a
    // folder could not be made.
    return ok ? 0 : 1;
}
