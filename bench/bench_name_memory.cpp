// A template can ask for far more text than any name may hold: 32,767 "*" over 100,000 rows
// would be gigabytes of names. Building stops just past the longest name, so such a pass costs
// what a pass of ordinary names costs. Peak memory is measured after a baseline pass with a
// template of one "*", then after the pass of 32,767, in the same process over the same rows.

#include "preview/Preview.h"
#include "rows/RenameListModel.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kLongestTemplate = 32767; // what the template field takes

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

std::vector<RenameRow> Rows() {
    std::vector<RenameRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back({QStringLiteral("Holiday photo %1 from the beach.jpg").arg(i), {}, {}});
    return rows;
}

double Pass(RenameListModel& list, const QString& templateText) {
    PreviewRules rules;
    rules.templateOn = true;
    rules.templateText = templateText;
    QElapsedTimer timer;
    timer.start();
    UpdatePreview(list, rules, 0);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main() {
    RenameListModel list;
    list.AppendRows(Rows());
    const double before = PeakMiB();
    const double baselineMs = Pass(list, QStringLiteral("*"));
    const double baselinePeak = PeakMiB();
    const double longMs = Pass(list, QString(kLongestTemplate, u'*'));
    const double longPeak = PeakMiB();

    std::printf("%-22s %10s %12s %10s\n", "template", "ms", "peak MiB", "names MiB");
    std::printf("%-22s %10.1f %12.1f %10.1f\n", "\"*\"", baselineMs, baselinePeak,
                baselinePeak - before);
    std::printf("%-22s %10.1f %12.1f %10.1f\n", "32767 \"*\"", longMs, longPeak, longPeak - before);
    std::printf("peak ratio (32767 \"*\" / \"*\"): %.2f\n", longPeak / baselinePeak);
    return 0;
}
