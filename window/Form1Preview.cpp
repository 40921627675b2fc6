// The preview pass over the list and the control states it decides.
#include "window/Form1.h"

#include "metadata/RowMetadata.h"
#include "preview/Preview.h"
#include "window/RenameListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The hidden Label15 holds the space option last clicked: "1" reduce, "2" remove, else off.
SpaceMode SpaceModeOf(const QString& caption) {
    if (caption == u"1")
        return SpaceMode::Reduce;
    if (caption == u"2")
        return SpaceMode::Remove;
    return SpaceMode::Off;
}

// The combo lists the case modes in their order; -1 is nothing chosen yet.
CaseMode CaseModeOf(int comboIndex) {
    if (comboIndex < int(CaseMode::NoChange) || comboIndex > int(CaseMode::CapitalizeWords))
        return CaseMode::NotChosen;
    return CaseMode(comboIndex);
}

PreviewRules RulesOf(const Form1& form) {
    PreviewRules rules;
    rules.space = SpaceModeOf(form.Label15->text());
    rules.templateOn = form.Check1->isChecked();
    rules.templateText = form.Text4->text();
    rules.startNumber = form.StartNumber();
    rules.caseMode = CaseModeOf(form.cboFileNameCase->currentIndex());
    return rules;
}

} // namespace

PreviewRules Form1::Rules() const {
    return RulesOf(*this);
}

void Form1::UpdatePreview() {
    const PreviewRules rules = RulesOf(*this);
    // No "<" in the template: no field, and nothing about the files is looked at.
    RowMetadata* fields =
        rules.templateOn && rules.templateText.contains(u'<') ? FieldRows() : nullptr;
    const PreviewOutcome outcome =
        ::UpdatePreview(ListBox1->Model(), rules, start.nLastArg, fields);
    Label12->setText(outcome.fileCountText);
    const ControlStates& states = outcome.controls;
    ApplyControlStates(states.rulesEnabled, states.okEnabled, states.batchEnabled);
    if (fields != nullptr)
        ShowFieldProgress();
    ScheduleConflictCheck();
}

void Form1::DisableControls() {
    const ControlStates states = ::DisableControls();
    ApplyControlStates(states.rulesEnabled, states.okEnabled, states.batchEnabled);
}

void Form1::ApplyControlStates(bool rulesEnabled, bool okEnabled, bool batchEnabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             Frame1, Frame2, Frame3, Frame4, Combo1,  cboFileNameCase, Command3,
             Check1, Text1,  Text2,  Text3,  Text4,   VScroll1,        Label1,
             Label2, Label4, Label5, Label7, Label10, Label13,         Label14}) {
        control->setEnabled(rulesEnabled);
    }
    Command1->setEnabled(okEnabled);
    cmdCreateBatch->setEnabled(batchEnabled);
}
