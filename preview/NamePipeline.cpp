#include "preview/NamePipeline.h"

namespace {

bool ChangesCase(CaseMode mode) {
    return mode >= CaseMode::LowerBase && mode <= CaseMode::CapitalizeWords;
}

// A row's name is held as long as the row, so it is kept at about its own size: the append that
// builds it grows its capacity geometrically, to up to twice what the name uses. malloc hands out
// blocks in steps of 16 bytes after its own 8-byte size field, and QString adds its header and a
// terminator; the largest capacity in the block a name needs costs nothing more, and lets the name
// grow by a few units (one more typed letter) in place.
constexpr qsizetype kMallocStepUnits = 16 / sizeof(char16_t);
constexpr qsizetype kBlockOverheadUnits =
    (sizeof(QArrayData) + sizeof(char16_t) + sizeof(std::size_t)) / sizeof(char16_t);

qsizetype FittedCapacity(qsizetype size) {
    const qsizetype units = size + kBlockOverheadUnits;
    return (units + kMallocStepUnits - 1) / kMallocStepUnits * kMallocStepUnits -
           kBlockOverheadUnits;
}

// A block that holds text with no more than the malloc step it needs.
QString Fitted(QStringView text) {
    QString fitted(FittedCapacity(text.size()), Qt::Uninitialized);
    fitted.resize(0);
    fitted.append(text);
    return fitted;
}

// A block up to one malloc step larger than it needs is kept: then typing a letter and deleting
// it again reallocates no row.
bool HoldsAboutItsSize(const QString& name) {
    return name.capacity() <= FittedCapacity(name.size()) + kMallocStepUnits;
}

// Leaves built in out at about its size; built may be out itself.
void Settle(const QString& built, QString& out) {
    if (&built != &out)
        out = Fitted(built);
    else if (!HoldsAboutItsSize(out))
        out = Fitted(out);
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
    // The last step writes into the row's own block, which a pass over rows that hold names of
    // about this length then reuses as it is; a row that shares its old name's text, or holds
    // none, is built in scratch and given a block of its size.
    QString& result = out.isDetached() ? out : m_scratch[last % 2];
    for (std::size_t i = 0; i <= last; ++i) {
        QString& target = i == last ? result : m_scratch[i % 2];
        target.resize(0);
        const qsizetype baseLength = std::visit(
            [&](const auto& step) { return step.Apply(current, facts, target); }, m_steps[i]);
        // The space rule never lengthens a name and a later template may shorten it, so only a
        // step that may lengthen a name is cut.
        if (!std::holds_alternative<SpaceStep>(m_steps[i]) && CutPastLongest(target)) {
            Settle(target, out);
            return true;
        }
        current = {target, baseLength};
    }
    Settle(result, out);
    return false;
}
