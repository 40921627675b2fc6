#include "preview/NamePipeline.h"

namespace {

bool ChangesCase(CaseMode mode) {
    return mode >= CaseMode::LowerBase && mode <= CaseMode::CapitalizeWords;
}

} // namespace

NamePipeline::NamePipeline(const PreviewRules& rules, bool withFields) {
    if (rules.space == SpaceMode::Reduce || rules.space == SpaceMode::Remove)
        m_steps.emplace_back(SpaceStep{rules.space});
    if (rules.templateOn)
        m_steps.emplace_back(
            TemplateStep{NameTemplate(rules.templateText, withFields), rules.startNumber});
    if (ChangesCase(rules.caseMode))
        m_steps.emplace_back(CaseStep{rules.caseMode});
}

const std::vector<FieldSpec>& NamePipeline::fields() const {
    static const std::vector<FieldSpec> none;
    for (const NameStep& step : m_steps)
        if (const auto* templated = std::get_if<TemplateStep>(&step))
            return templated->nameTemplate.fields();
    return none;
}

bool NamePipeline::Build(const QString& oldName, const NameFacts& facts, QString& out) {
    if (m_steps.empty()) {
        out = oldName;
        return false;
    }
    NameView current{oldName};
    const std::size_t last = m_steps.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        QString& target = i == last ? out : m_scratch[i % 2];
        target.resize(0);
        const qsizetype baseLength = std::visit(
            [&](const auto& step) { return step.Apply(current, facts, target); }, m_steps[i]);
        // The space rule never lengthens a name and a later template may shorten it, so only a
        // step that may lengthen a name is cut.
        if (!std::holds_alternative<SpaceStep>(m_steps[i]) && CutPastLongest(target)) {
            if (&target != &out) {
                out.resize(0);
                out += target;
            }
            return true;
        }
        current = {target, baseLength};
    }
    return false;
}
