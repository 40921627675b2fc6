// The preview pass runs on every keystroke in a rule field, so it is measured over big lists
// against a floor pass that does the least a pass can do: one case conversion and one store a
// row. Both run in the same process over the same names.

#include "bench/Median.h"
#include "preview/Preview.h"
#include "rows/RenameListModel.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 9;

// Names as a photo, document and download folder holds them: camera names, blanks in runs,
// mixed case, letters outside ASCII, several dots, no dot.
std::vector<RenameRow> RealisticRows(int count) {
    const QStringList patterns = {
        QStringLiteral("IMG_%1.JPG"),
        QStringLiteral("Holiday  in   Zoë's Ωμέγα %1.tar.gz"),
        QStringLiteral("My Document (v%1) FINAL.docx"),
        QStringLiteral("scan %1.PDF"),
        QStringLiteral("Straße Nr. %1.backup.txt"),
        QStringLiteral("  leading blanks %1.txt"),
        QStringLiteral("README%1"),
        QStringLiteral("Quarterly Report 2024 Q%1 - DRAFT.xlsx"),
    };
    std::vector<RenameRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({patterns[i % patterns.size()].arg(i), {}, {}});
    return rows;
}

using bench::Median;

template <typename Pass> double Milliseconds(Pass&& pass) {
    QElapsedTimer timer;
    timer.start();
    pass();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void FloorPass(RenameListModel& list) {
    for (RenameRow& row : list.rows())
        row.newName = row.oldName.toLower();
    list.NewNamesChanged();
}

} // namespace

int main() {
    PreviewRules rules;
    rules.space = SpaceMode::Reduce;
    rules.templateOn = true;
    rules.templateText = "Photo_####_*";
    rules.startNumber = 1;
    rules.caseMode = CaseMode::CapitalizeWords;

    std::printf("%8s %12s %12s %12s %8s %10s\n", "rows", "first ms", "preview ms", "floor ms",
                "ratio", "ns/row");
    for (int count : {1000, 32767, 100000}) {
        const std::vector<RenameRow> names = RealisticRows(count);
        RenameListModel previewList;
        previewList.AppendRows(names);
        RenameListModel floorList;
        floorList.AppendRows(names);

        // The first pass fills empty cells; later passes, as on every further keystroke,
        // overwrite cells that already hold a name.
        const double first = Milliseconds([&] { UpdatePreview(previewList, rules, 0); });
        std::vector<double> preview;
        std::vector<double> floor;
        for (int run = 0; run < kRuns; ++run) {
            floor.push_back(Milliseconds([&] { FloorPass(floorList); }));
            preview.push_back(Milliseconds([&] { UpdatePreview(previewList, rules, 0); }));
        }
        const double previewMedian = Median(preview);
        const double floorMedian = Median(floor);
        std::printf("%8d %12.2f %12.2f %12.2f %8.2f %10.1f\n", count, first, previewMedian,
                    floorMedian, previewMedian / floorMedian, previewMedian * 1e6 / count);
    }
    return 0;
}
