#include "preview/NewNameBuilder.h"

#include "preview/NameRules.h"

NewNameBuilder::NewNameBuilder(const PreviewRules& rules)
    : m_spaceMode(rules.space)
    , m_startNumber(rules.startNumber)
    , m_caseMode(rules.caseMode) {
    if (rules.templateOn)
        m_template.emplace(rules.templateText);
}

void NewNameBuilder::Build(const QString& oldName, int nOutIndex, QString& out) {
    QStringView name = oldName;
    if (m_spaceMode != SpaceMode::Off) {
        m_spaced.resize(0);
        AppendProcessedSpace(name, m_spaceMode, m_spaced);
        name = m_spaced;
    }

    qsizetype baseLength = name.lastIndexOf(u'.') + 1;
    if (m_template) {
        m_templated.resize(0);
        if (baseLength == 0) {
            // No dot: the whole name is the stem and the template's result is the whole new
            // name, without a dot or extension; for the case rule it is all extension.
            m_template->AppendFormatted(m_startNumber, nOutIndex, name, m_templated);
        } else {
            m_template->AppendFormatted(m_startNumber, nOutIndex, name.first(baseLength - 1),
                                        m_templated);
            m_templated += u'.';
            const qsizetype templatedBaseLength = m_templated.size();
            m_templated += name.sliced(baseLength);
            baseLength = templatedBaseLength;
        }
        name = m_templated;
    }

    out.resize(0);
    out.reserve(name.size());
    AppendCaseMode(name, baseLength, m_caseMode, out);
}
