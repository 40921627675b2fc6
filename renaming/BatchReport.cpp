/*
 * Builds a per-row batch's closing message: the plain finished one where nothing was stopped or
 * skipped, otherwise a warning with a line for the outcome and a capped list of failures.
 */
#include "renaming/BatchReport.h"

#include "renaming/FirstNamed.h"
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
        // The full count comes first: 7 failures give a 7 here, then five named lines and "and 2
        // more."
        lines << QCoreApplication::translate("BatchReport", "Files that could not be renamed: %1")
                     .arg(skipped.size());
        lines << FirstNamed(
            skipped, kFailuresNamed,
            [](const RowFailure& failure) {
                // One arg() call for all three texts, so that a "%2" inside a file name is not
                // taken for a place to fill.
                return QCoreApplication::translate("BatchReport", "%1 -> %2: %3")
                    .arg(failure.oldName, failure.newName, failure.reason);
            },
            QCoreApplication::translate("BatchReport", "and %1 more."));
    }
    return {lines.join(QLatin1Char('\n')), finished.caption, MessageIcon::Warning};
}
