// The whole per-row pipeline: NewName against the plain composition of the rules, what the
// rules promise on their own (no rule on: the name unchanged; blanks removed: none left), and
// the preview pass over a list, whose one pipeline is reused from row to row.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameBuffer.h"
#include "preview/Preview.h"
#include "rows/RenameListModel.h"

#include <vector>

namespace {

constexpr int kMaxRows = 8;

bool NoRuleOn(const Reference::PreviewRules& rules) {
    return rules.spaceMode == 0 && !rules.templateOn &&
           (rules.caseMode == -1 || rules.caseMode == 0 || rules.caseMode == 8);
}

// A name the rules make longer than any name can be is cut just past the longest, and no later
// rule works on it: all that is promised of it is that it is still too long.
bool SameName(const QString& built, const QString& reference) {
    if (reference.size() > kLongestNameUnits)
        return built.size() > kLongestNameUnits;
    return SameUpToLoneSurrogates(built, reference);
}

void CheckOneName(const QString& oldName, int index, const PreviewRules& rules,
                  const Reference::PreviewRules& reference) {
    const QString newName = NewName(oldName, index, rules);
    Require(SameName(newName, Reference::NewName(oldName, index, reference)),
            "NewName applies space rule, template and case rule in order",
            {oldName, rules.templateText, newName});
    if (NoRuleOn(reference))
        Require(newName == oldName, "no rule on leaves the name as it is", {oldName, newName});
    const bool blanksOnlyFromName = !reference.templateOn || !rules.templateText.contains(u' ');
    if (reference.spaceMode == 2 && blanksOnlyFromName)
        Require(!newName.contains(u' '), "space rule 2 leaves no blank", {oldName, newName});
    if (reference.spaceMode == 1 && !reference.templateOn)
        Require(!newName.contains(u"  "), "space rule 1 leaves no two blanks together",
                {oldName, newName});
}

void CheckPreviewPass(const QStringList& oldNames, int nLastArg, const PreviewRules& rules,
                      const Reference::PreviewRules& reference) {
    RenameListModel list;
    std::vector<RenameRow> rows;
    for (const QString& oldName : oldNames)
        rows.push_back({oldName, QStringLiteral("stale"), {}});
    list.AppendRows(std::move(rows));

    const PreviewOutcome outcome = UpdatePreview(list, rules, nLastArg);
    const int expectedCount = nLastArg > 0 ? nLastArg + 1 : int(oldNames.size());
    Require(outcome.rowCount == expectedCount, "the pass counts nLastArg + 1 or every row");
    for (int row = 0; row < oldNames.size(); ++row) {
        const QString expected =
            row < expectedCount ? Reference::NewName(oldNames[row], row, reference) : QString();
        Require(SameName(list.List(row, 1), expected),
                "each row gets its own new name, the rest none",
                {oldNames[row], list.List(row, 1), expected});
        if (row < expectedCount)
            Require(list.List(row, 1) == NewName(oldNames[row], row, rules),
                    "a pipeline reused from row to row gives what a fresh one gives",
                    {oldNames[row], list.List(row, 1)});
        Require(list.List(row, 0) == oldNames[row], "the pass leaves the old names alone");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int space = in.Byte() % 3;
    const bool templateOn = in.Byte() % 2 == 1;
    const int caseMode = in.Byte() % 10 - 1;
    const int startNumber = in.Below(10000);
    const int index = in.Index();
    const int nLastArg = in.Byte() % (kMaxRows + 2) - 1;
    const QStringList texts = in.Texts();

    PreviewRules rules;
    rules.space = SpaceMode(space);
    rules.templateOn = templateOn;
    rules.templateText = texts.value(0);
    rules.startNumber = startNumber;
    rules.caseMode = CaseMode(caseMode);
    const Reference::PreviewRules reference{space, templateOn, rules.templateText, startNumber,
                                            caseMode};

    const QStringList oldNames = texts.mid(1, kMaxRows);
    CheckOneName(texts.value(1), index, rules, reference);
    CheckPreviewPass(oldNames, nLastArg, rules, reference);
    return 0;
}
