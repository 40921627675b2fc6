#pragma once

#include "preview/NameSteps.h"
#include "preview/Preview.h"

#include <QString>

#include <vector>

// The new name of a row as its steps, in the order of the rules: space, template, case. A rule
// that leaves every name as it is takes no step. Build keeps two scratch buffers between rows
// and the last step writes straight into out, so a pass over a big list allocates nothing per
// row beyond what Qt needs to convert non-ASCII letters.
class NamePipeline {
public:
    explicit NamePipeline(const PreviewRules& rules);

    // out is overwritten; its capacity is reused.
    void Build(const QString& oldName, const NameFacts& facts, QString& out);

private:
    std::vector<NameStep> m_steps;
    QString m_scratch[2];
};
