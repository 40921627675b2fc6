#pragma once

#include "preview/NameTemplate.h"
#include "preview/Preview.h"

#include <QString>

#include <optional>

// The per-row rules of one preview pass, read once: the space rule's mode, the parsed template
// and the case mode. Build keeps two scratch buffers between rows, so a pass over a big list
// allocates nothing per row beyond what Qt needs to convert non-ASCII letters.
class NewNameBuilder {
public:
    explicit NewNameBuilder(const PreviewRules& rules);

    // out is overwritten; its capacity is reused.
    void Build(const QString& oldName, int nOutIndex, QString& out);

private:
    SpaceMode m_spaceMode = SpaceMode::Off;
    std::optional<NameTemplate> m_template;
    int m_startNumber = 1;
    CaseMode m_caseMode = CaseMode::NotChosen;
    QString m_spaced;
    QString m_templated;
};
