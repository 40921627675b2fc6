#include "renaming/BatchReport.h"

#include "renaming/RowRenamer.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Failures named in the message; the rest are counted.
constexpr std::size_t kFailuresNamed = 5;

} // namespace

Message RowBatchClosingMessage(const BatchOutcome& outcome, bool stopped,
                               const std::vector<RowFailure>& skipped) {
    const Message finished = RowRenameFinishedMessage();
    if (!stopped && skipped.empty())
        return finished;
    QStringList lines;
    if (stopped)
        lines << QCoreApplication::translate("BatchReport",
                                             "Stopped. Files renamed: %1; rows not tried: %2.")
                     .arg(outcome.renamed.size())
                     .arg(outcome.notTried);
    else
        lines << finished.text;
    if (!skipped.empty()) {
        lines << QCoreApplication::translate("BatchReport", "Files that could not be renamed: %1")
                     .arg(skipped.size());
        for (std::size_t i = 0; i < skipped.size() && i < kFailuresNamed; ++i)
            lines << QCoreApplication::translate("BatchReport", "%1 -> %2: %3")
                         .arg(skipped[i].oldName, skipped[i].newName, skipped[i].reason);
        if (skipped.size() > kFailuresNamed)
            lines << QCoreApplication::translate("BatchReport", "and %1 more.")
                         .arg(skipped.size() - kFailuresNamed);
    }
    return {lines.join(QLatin1Char('\n')), finished.caption, MessageIcon::Warning};
}
