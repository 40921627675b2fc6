// The handlers of the controls' events.
#include "window/Form1.h"

#include "renaming/Message.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/MessagePresenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

void Form1::Drive1_Change() {
    const QString drive = Drive1->Drive();
    if (Dir1->SetPath(drive)) {
        return;
    }
    messages.ShowMessage(tr("No Disk was found on drive %1").arg(Drive1->Drive()), ProgramTitle,
                         MessagePresenter::Icon::None);
    if (Dir1->SetPath(drive)) {
        return;
    }
    // Still unreadable: the drive list goes back to the folder list's volume, quietly, so the
    // two agree again and no second message follows.
    Drive1->ShowVolumeOf(Dir1->Path());
}

void Form1::Dir1_Change() {
    File1->SetPath(Dir1->Path());
    LoadFileList();
    UpdatePreview();
}

void Form1::File1_PathChange() {
    FillExtensionFilter();
}

void Form1::cboFileNameCase_Click() {
    UpdatePreview();
}

void Form1::Check1_Click() {
    UpdatePreview();
    if (Check1->isChecked()) {
        Command1->setEnabled(false);
    }
}

void Form1::Text4_Change() {
    UpdatePreview();
}

int Form1::StartNumber() const {
    // The field takes only whole numbers 0 to 9999, which the spinner's range holds; an empty
    // field counts from 1.
    const QString text = Text1->text();
    return text.isEmpty() ? 1 : text.toInt();
}

void Form1::Text1_Change() {
    // An emptied field stays empty while it is edited, so Backspace then "2" gives 2, not 12:
    // the spinner then takes 1 without writing it back into the field.
    const QSignalBlocker quiet(Text1->text().isEmpty() ? VScroll1 : nullptr);
    VScroll1->setValue(StartNumber());
    UpdatePreview();
}

void Form1::Text1_LostFocus() {
    const QString shown = QString::number(StartNumber());
    if (Text1->text() != shown) {
        Text1->setText(shown);
    }
}

void Form1::VScroll1_Change() {
    Text1->setText(QString::number(VScroll1->value()));
}

void Form1::Option3_Click() {
    Label15->setText("1");
    UpdatePreview();
}

void Form1::Option4_Click() {
    Label15->setText("2");
    UpdatePreview();
}

void Form1::Option5_Click() {
    Label15->setText("0");
    UpdatePreview();
}

void Form1::Command2_Click() {
    close();
}
