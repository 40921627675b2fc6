/*
 * Matches one report line against a fixed pattern and turns its parts into a LineFailure.
 */
#include "renaming/LineFailure.h"

#include "platform/FileOperationsText.h"

#include <QRegularExpression>

std::optional<LineFailure> ParseFailureLine(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^tolvane-cmd: line (\\d+): (?:\"([^\"]*)\" -> \"([^\"]*)\": )?(.*)$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return LineFailure{match.captured(1).toInt(), match.captured(2), match.captured(3),
                       SystemReasonText(match.captured(4).toStdString())};
}
