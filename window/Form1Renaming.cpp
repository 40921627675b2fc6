// The buttons that rename, write the script or edit the new names, and the list's Delete key.
#include "window/Form1.h"

#include "preview/RenameListModel.h"
#include "renaming/BatchScript.h"
#include "renaming/ProgressPacer.h"
#include "renaming/RowRemoval.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "renaming/SearchReplace.h"
#include "window/FileList.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

namespace {

MessagePresenter::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return MessagePresenter::Icon::Information;
    case MessageIcon::Warning:
        return MessagePresenter::Icon::Warning;
    case MessageIcon::None:
        break;
    }
    return MessagePresenter::Icon::None;
}

} // namespace

void Form1::Show(const Message& message) {
    messages.ShowMessage(message.text, message.caption, IconOf(message.icon));
}

void Form1::StartProgress(int steps) {
    // A range of 0 to 0 would show a busy bar; an empty list shows an empty one instead.
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(std::max(steps, 1));
}

void Form1::Command1_Click() {
    if (Option1->isChecked()) {
        Show(RenameByScript(ListBox1->Model(), File1->Path()));
        return;
    }
    const int n = ListBox1->ListCount();
    StartProgress(n);
    // The bar is painted here and now, as the rows go, without running the event loop (which
    // would let the user change the list under the loop), and no more often than a screen
    // can show: painting every row would cost more than renaming it.
    ProgressPacer pacer(n);
    RenameRowByRow(
        ListBox1->Model(), File1->Path(), fileOperations,
        [&](int rowNumber) {
            if (pacer.Due(rowNumber)) {
                ProgressBar1->setValue(rowNumber);
                ProgressBar1->repaint();
            }
        },
        [&](const RowFailure& failure) { Show(RowFailureMessage(failure)); });
    Show(RowRenameFinishedMessage());
    ProgressBar1->setValue(0);
}

void Form1::cmdCreateBatch_Click() {
    if (const auto failure = CreateBatchFile(ListBox1->Model(), File1->Path(), fileOperations)) {
        Show(*failure);
    }
}

void Form1::Command3_Click() {
    const int n = ListBox1->ListCount();
    ProgressBar1->setMaximum(std::max(n, 1));
    ProgressPacer pacer(n);
    SearchAndReplace(ListBox1->Model(), Text2->text(), Text3->text(), [&](int rowsDone) {
        if (pacer.Due(rowsDone)) {
            ProgressBar1->setValue(rowsDone);
            ProgressBar1->repaint();
        }
    });
    Show(SearchReplaceFinishedMessage());
    ProgressBar1->setValue(0);
    Text2->clear();
    Text3->clear();
}

void Form1::ListBox1_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode == vbKeyDelete) {
        RemoveSelectedRows(ListBox1->Model(), ListBox1->SelectedRows(), nLastArg);
    }
}
