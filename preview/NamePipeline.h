#pragma once

#include "preview/NameSteps.h"
#include "preview/Preview.h"

#include <QString>

#include <vector>

// The new name of a row as its steps, in the order of the rules: space, template, case. A rule
// that leaves every name as it is takes no step. Build keeps two scratch buffers between rows
// for the steps before the last, and leaves each name in a block of about its size; a pass over
// a big list allocates per row only for a name whose length moved past its block, and for what
// Qt needs to convert non-ASCII letters.
class NamePipeline {
public:
    // withFields: the template's fields are fields (NameTemplate), their values in the facts.
    explicit NamePipeline(const PreviewRules& rules, bool withFields = false);

    // out is overwritten; its block is reused while it fits the name. Returns true when the name
    // passed kLongestNameUnits and was cut there; the steps after that are left out.
    bool Build(const QString& oldName, const NameFacts& facts, QString& out);
    // The template's fields; none without a template or withFields.
    const std::vector<FieldSpec>& fields() const;

private:
    std::vector<NameStep> m_steps;
    QString m_scratch[2];
};
