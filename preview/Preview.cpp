/*
 * Computes the proposed new names of the rename list and which controls go with the current rules.
 * UpdatePreview runs one pipeline over the rows in list order and blanks what lies beyond them,
 * while UpdateRows redoes just the given rows. Both go through BuildRow, which sets a row's name,
 * cut flag and field problem together, and both notify the list once after their writes.
 */
#include "preview/Preview.h"

#include "metadata/RowFields.h"
#include "preview/NamePipeline.h"
#include "rows/RenameListModel.h"

#include <algorithm>

QString NewName(const QString& oldName, int nOutIndex, const PreviewRules& rules) {
    QString result;
    NamePipeline(rules).Build(oldName, {nOutIndex}, result);
    return result;
}

namespace {

// An nLastArg of 2 means 3 rows, whatever the list holds; 0 or less falls back to the list's own
// count.
int PreviewRowCount(const RenameListModel& list, int nLastArg) {
    return nLastArg > 0 ? nLastArg + 1 : list.ListCount();
}

// One row's new name; with fields, their values first, or the reason the row has none.
void BuildRow(NamePipeline& pipeline, RowFields* fields, RenameRow& row, int index,
              std::vector<QString>& values) {
    const std::vector<FieldSpec>& specs = pipeline.fields();
    // Without fields nothing can be missing, so a reason left by an earlier pass has to go.
    if (fields == nullptr || specs.empty()) {
        row.fieldProblem.clear();
        row.newNameCut = pipeline.Build(row.oldName, {index}, row.newName);
        return;
    }
    // A pending row returns before its field values are asked for.
    if (fields->Pending(index)) {
        row.newName = PendingName;
        row.newNameCut = false;
        row.fieldProblem = PendingReason();
        return;
    }
    row.fieldProblem.clear();
    // The caller's vector is reused from row to row; each element is overwritten below.
    values.resize(specs.size());
    for (std::size_t k = 0; k < specs.size(); ++k) {
        const FieldText& text = fields->Field(index, k);
        values[k] = text.value;
        // The first missing field's reason is kept, but the loop goes on, since the name is still
        // built from all the values.
        if (row.fieldProblem.isEmpty())
            row.fieldProblem = text.missing;
    }
    row.newNameCut = pipeline.Build(row.oldName, {index, values}, row.newName);
}

} // namespace

ControlStates EnableControls(const PreviewRules& rules) {
    // With a template on, the case rule has no say: plain "Photo" turns both action buttons off
    // even when a case is chosen.
    if (rules.templateOn) {
        // A template without a counter, the old name or a field gives every row the same name.
        const bool makesDistinctNames = rules.templateText.contains(u'#') ||
                                        rules.templateText.contains(u'*') ||
                                        HoldsFields(ParseTemplateFields(rules.templateText));
        return {true, makesDistinctNames, makesDistinctNames};
    }
    // Without a template, renaming needs a case rule; the script can still be written.
    return {true, rules.caseMode != CaseMode::NoChange, true};
}

ControlStates DisableControls() {
    return {false, false, false};
}

PreviewOutcome UpdatePreview(RenameListModel& list, const PreviewRules& rules, int nLastArg,
                             RowFields* fields) {
    const int rowCount = PreviewRowCount(list, nLastArg);
    const ControlStates controls = rowCount == 0 ? DisableControls() : EnableControls(rules);

    // In command-line use the list holds exactly nLastArg + 1 rows; should it ever hold fewer,
    // only the rows that exist are written.
    std::vector<RenameRow>& rows = list.rows();
    // With nLastArg 4 and 3 rows in the list, 3 names are computed while the outcome still reports
    // 5.
    const std::size_t computed = std::min(rows.size(), static_cast<std::size_t>(rowCount));
    NamePipeline pipeline(rules, fields != nullptr);
    // The fields are announced before the first row is built, because BuildRow asks for values by
    // index into this same list.
    if (fields != nullptr && !pipeline.fields().empty())
        fields->Need(pipeline.fields());
    std::vector<QString> values;
    for (std::size_t row = 0; row < computed; ++row)
        BuildRow(pipeline, fields, rows[row], static_cast<int>(row), values);
    // Rows past the computed ones would otherwise keep names from an earlier pass.
    for (std::size_t row = computed; row < rows.size(); ++row) {
        rows[row].newName.clear();
        rows[row].fieldProblem.clear();
        rows[row].newNameCut = false;
    }
    list.NewNamesChanged();

    return {rowCount, QString::number(rowCount), controls};
}

void UpdateRows(RenameListModel& list, const PreviewRules& rules, int nLastArg,
                const std::vector<int>& rows, RowFields& fields) {
    NamePipeline pipeline(rules, true);
    // A template without fields gives names that do not depend on what was read, so no row changes
    // and no notification is sent.
    if (pipeline.fields().empty())
        return;
    fields.Need(pipeline.fields());
    const std::size_t computed =
        std::min(list.rows().size(), static_cast<std::size_t>(PreviewRowCount(list, nLastArg)));
    std::vector<QString> values;
    // Indexes outside the preview are skipped: with 3 computed rows, {1, 5} rebuilds row 1 alone.
    for (const int row : rows)
        if (row >= 0 && std::size_t(row) < computed)
            BuildRow(pipeline, &fields, list.rows()[std::size_t(row)], row, values);
    list.NewNamesChanged();
}
