// The conflict check runs after every preview pass, so its cost is measured against the pass
// itself over the same 100,000 rows: it may add at most 20 ms. The planner runs once a batch;
// it is measured over a shift by one (one chain through every row) and over a batch where no
// row waits on another, against a bare copy of the rows into steps in the same run.

#include "bench/Median.h"
#include "preview/ConflictCheck.h"
#include "preview/Preview.h"
#include "renaming/RenamePlan.h"
#include "rows/RenameListModel.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr int kRows = 100000;

using bench::Median;

template <typename Pass> double MedianMilliseconds(Pass&& pass) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        pass();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// A camera folder: the template renames every file, so every new name is checked in full.
std::vector<RenameRow> CameraRows(int count) {
    std::vector<RenameRow> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(
            {QStringLiteral("IMG_%1 Holiday in Zoë's town.JPG").arg(i, 6, 10, QLatin1Char('0')),
             {},
             {}});
    return rows;
}

std::vector<QString> OldNames(const std::vector<RenameRow>& rows) {
    std::vector<QString> names;
    names.reserve(rows.size());
    for (const RenameRow& row : rows)
        names.push_back(row.oldName);
    return names;
}

QString Numbered(int i) {
    return QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0'));
}

void CopyIntoSteps(const std::vector<RenameRow>& rows, std::vector<RenameStep>& steps) {
    steps.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        steps.push_back({int(i), rows[i].oldName, rows[i].newName, -1, -1, {}});
}

} // namespace

int main() {
    PreviewRules rules;
    rules.space = SpaceMode::Reduce;
    rules.templateOn = true;
    rules.templateText = "Photo_######_*";
    rules.caseMode = CaseMode::CapitalizeWords;

    RenameListModel list;
    list.AppendRows(CameraRows(kRows));
    const std::vector<QString> present = OldNames(list.rows());
    const std::vector<FolderNames> caseSensitive = {{{}, present, false}};
    const std::vector<FolderNames> ignoringCase = {{{}, present, true}};

    const double preview = MedianMilliseconds([&] { UpdatePreview(list, rules, 0); });
    std::printf("conflict check, %d rows (target: adds at most 20 ms to the preview pass)\n",
                kRows);
    std::printf("%28s %10s %10s %8s\n", "", "ms", "+preview", "ratio");
    std::printf("%28s %10.2f\n", "preview pass", preview);
    for (const auto& [label, folders] :
         {std::pair{"case-sensitive", &caseSensitive}, std::pair{"ignoring case", &ignoringCase}}) {
        // The index is built when the list is filled; each preview then runs the check alone.
        ConflictIndex index;
        const double build =
            MedianMilliseconds([&] { index = ConflictIndex(list.rows(), *folders); });
        const double check =
            MedianMilliseconds([&] { list.SetConflicts(CheckConflicts(list.rows(), index)); });
        if (!list.ConflictingRows().empty())
            std::printf("unexpected conflicts: %zu\n", list.ConflictingRows().size());
        std::printf("%28s %10.2f\n", (QByteArray("index, ") + label).constData(), build);
        std::printf("%28s %10.2f %10.2f %8.2f\n", (QByteArray("check, ") + label).constData(),
                    check, preview + check, check / preview);
    }

    // Shift by one: IMG_000000 -> IMG_000001 ... every row waits on the next one.
    std::vector<RenameRow> shift;
    std::vector<RenameRow> independent;
    for (int i = 0; i < kRows; ++i) {
        shift.push_back({Numbered(i), Numbered(i + 1), {}});
        independent.push_back({Numbered(i), QStringLiteral("Photo_%1.jpg").arg(i), {}});
    }
    const std::vector<FolderNames> folder = {{{}, OldNames(shift), false}};
    std::vector<RenameStep> steps;
    steps.reserve(size_t(kRows));
    const double copy = MedianMilliseconds([&] { CopyIntoSteps(independent, steps); });
    std::size_t planned = 0;
    const double planShift =
        MedianMilliseconds([&] { planned += PlanRenames(shift, folder).steps.size(); });
    const double planIndependent =
        MedianMilliseconds([&] { planned += PlanRenames(independent, folder).steps.size(); });

    std::printf("\nplanner, %d rows (baseline: the rows copied into steps)\n", kRows);
    std::printf("%28s %10s %8s\n", "", "ms", "ratio");
    std::printf("%28s %10.2f\n", "copy into steps", copy);
    std::printf("%28s %10.2f %8.2f\n", "shift by one (one chain)", planShift, planShift / copy);
    std::printf("%28s %10.2f %8.2f\n", "no row waits", planIndependent, planIndependent / copy);
    std::printf("(%zu steps planned)\n", planned);
    return 0;
}
