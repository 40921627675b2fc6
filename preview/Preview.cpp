#include "preview/Preview.h"

#include "preview/NamePipeline.h"
#include "preview/RenameListModel.h"

#include <algorithm>

QString NewName(const QString& oldName, int nOutIndex, const PreviewRules& rules) {
    QString result;
    NamePipeline(rules).Build(oldName, {nOutIndex}, result);
    return result;
}

ControlStates EnableControls(const PreviewRules& rules) {
    if (rules.templateOn) {
        // A template without a counter or the old name gives every row the same name.
        const bool makesDistinctNames =
            rules.templateText.contains(u'#') || rules.templateText.contains(u'*');
        return {true, makesDistinctNames, makesDistinctNames};
    }
    // Without a template, renaming needs a case rule; the script can still be written.
    return {true, rules.caseMode != CaseMode::NoChange, true};
}

ControlStates DisableControls() {
    return {false, false, false};
}

PreviewOutcome UpdatePreview(RenameListModel& list, const PreviewRules& rules, int nLastArg) {
    const int rowCount = nLastArg > 0 ? nLastArg + 1 : list.ListCount();
    const ControlStates controls = rowCount == 0 ? DisableControls() : EnableControls(rules);

    // In command-line use the list holds exactly nLastArg + 1 rows; should it ever hold fewer,
    // only the rows that exist are written.
    std::vector<RenameRow>& rows = list.rows();
    const std::size_t computed = std::min(rows.size(), static_cast<std::size_t>(rowCount));
    NamePipeline pipeline(rules);
    for (std::size_t row = 0; row < computed; ++row)
        pipeline.Build(rows[row].oldName, {static_cast<int>(row)}, rows[row].newName);
    for (std::size_t row = computed; row < rows.size(); ++row)
        rows[row].newName.clear();
    list.NewNamesChanged();

    return {rowCount, QString::number(rowCount), controls};
}
