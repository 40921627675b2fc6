/*
 * Applies one rename rule to a name, appending the whole result to out and returning where its
 * base ends when that is known without a search.
 */
#include "preview/NameSteps.h"

#include "preview/NameRules.h"

qsizetype SpaceStep::Apply(NameView in, const NameFacts&, QString& out) const {
    AppendProcessedSpace(in.text, mode, out);
    return NameView::kBaseNotLooked;
}

qsizetype TemplateStep::Apply(NameView in, const NameFacts& facts, QString& out) const {
    const qsizetype inBaseLength = in.BaseLength();
    if (inBaseLength == 0) {
        nameTemplate.AppendFormatted(startNumber, facts.outIndex, in.text, out, facts.fieldValues,
                                     kLongestNameUnits);
        return 0;
    }
    // The base length counts its dot: with 4 for "a.b.txt", the template gets "a.b", and "txt"
    // follows a new dot.
    nameTemplate.AppendFormatted(startNumber, facts.outIndex, in.text.first(inBaseLength - 1), out,
                                 facts.fieldValues, kLongestNameUnits);
    out += u'.';
    const qsizetype baseLength = out.size();
    out += in.text.sliced(inBaseLength);
    return baseLength;
}

qsizetype CaseStep::Apply(NameView in, const NameFacts&, QString& out) const {
    out.reserve(in.text.size());
    AppendCaseMode(in.text, in.BaseLength(), mode, out);
    return NameView::kBaseNotLooked;
}
