#pragma once

#include "preview/NameBuffer.h"
#include "preview/NameRules.h"
#include "preview/NameTemplate.h"
#include "preview/RuleModes.h"

#include <QString>

#include <span>
#include <variant>

// What a step may know about a row besides its name. It is gathered before the pass, so that no
// step reads the disk: facts about a file that a rule needs (its dates, its tags) join here and
// are filled in sources/ through platform/.
struct NameFacts {
    int outIndex = 0; // the row's place in the list, which the counter adds to the start number
    // The values of the template's fields for this row, in the order of NameTemplate::fields().
    std::span<const QString> fieldValues = {};
};

// Each step reads the name as the step before left it, writes it whole into out (which comes
// empty) and returns where the base of what it wrote ends, or NameView::kBaseNotLooked when
// finding that would cost a search.
struct SpaceStep {
    SpaceMode mode;

    qsizetype Apply(NameView in, const NameFacts& facts, QString& out) const;
};

// The template replaces the base without its dot; a name without a dot becomes the template's
// result alone, still all extension for the case rule.
struct TemplateStep {
    NameTemplate nameTemplate;
    int startNumber;

    qsizetype Apply(NameView in, const NameFacts& facts, QString& out) const;
};

struct CaseStep {
    CaseMode mode;

    qsizetype Apply(NameView in, const NameFacts& facts, QString& out) const;
};

// One alternative per rule; a new rule joins as one more, with its Apply.
using NameStep = std::variant<SpaceStep, TemplateStep, CaseStep>;

// Inline, so the pipeline's dispatch lands in the rule's own code: a step is applied to every
// row of every pass, and the call layers cost a tenth of a pass.
inline qsizetype SpaceStep::Apply(NameView in, const NameFacts&, QString& out) const {
    AppendProcessedSpace(in.text, mode, out);
    return NameView::kBaseNotLooked;
}

inline qsizetype TemplateStep::Apply(NameView in, const NameFacts& facts, QString& out) const {
    const qsizetype inBaseLength = in.BaseLength();
    if (inBaseLength == 0) {
        nameTemplate.AppendFormatted(startNumber, facts.outIndex, in.text, out, facts.fieldValues,
                                     kLongestNameUnits);
        return 0;
    }
    nameTemplate.AppendFormatted(startNumber, facts.outIndex, in.text.first(inBaseLength - 1), out,
                                 facts.fieldValues, kLongestNameUnits);
    out += u'.';
    const qsizetype baseLength = out.size();
    out += in.text.sliced(inBaseLength);
    return baseLength;
}

inline qsizetype CaseStep::Apply(NameView in, const NameFacts&, QString& out) const {
    out.reserve(in.text.size());
    AppendCaseMode(in.text, in.BaseLength(), mode, out);
    return NameView::kBaseNotLooked;
}
