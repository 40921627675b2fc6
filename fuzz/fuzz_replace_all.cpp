// Search-and-replace against a plain left-to-right replacement, for one text and for the pass
// over column 1 of a list.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "renaming/SearchReplace.h"
#include "rows/RenameListModel.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QStringList texts = in.Texts();
    // value() gives an empty string past the end of the list, so an input with too few texts still
    // runs, with an empty search and no names.
    const QString search = texts.value(0);
    const QString replace = texts.value(1);
    const QStringList newNames = texts.mid(2, 8);

    for (const QString& text : newNames) {
        const QString replaced = ReplaceAll(text, search, replace);
        // Inserted text is not searched again: "a" replaced by "aa" turns "aa" into "aaaa" and
        // ends there.
        Require(replaced == Reference::ReplaceAll(text, search, replace),
                "ReplaceAll replaces from the left without looking at what it inserted",
                {text, search, replace, replaced});
        if (search.isEmpty())
            Require(replaced == text, "an empty search text changes nothing", {text, replaced});
    }

    RenameListModel list;
    std::vector<RenameRow> rows;
    for (const QString& newName : newNames)
        rows.push_back({QStringLiteral("old"), newName, {}});
    // The rows are moved away here, so the checks below compare with newNames.
    list.AppendRows(std::move(rows));
    int lastProgress = 0;
    // Three rows must report 1, 2, 3; a skipped or repeated count fails at that very call.
    SearchAndReplace(list, search, replace, [&lastProgress](int rowsDone) {
        Require(rowsDone == lastProgress + 1, "progress counts every row once, in order");
        lastProgress = rowsDone;
    });
    // The callback cannot notice a pass that stops early or reports nothing, so the final count is
    // checked here; an empty list must leave it at 0.
    Require(lastProgress == newNames.size(), "progress reaches the last row");
    for (int row = 0; row < newNames.size(); ++row)
        Require(list.List(row, 1) == Reference::ReplaceAll(newNames[row], search, replace),
                "the pass over the list replaces as ReplaceAll does",
                {newNames[row], search, replace, list.List(row, 1)});
    return 0;
}
