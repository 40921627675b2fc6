#include "window/Form1.h"

#include "renaming/UndoScriptInBackground.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

Form1::Form1(Form1Setup setup, MessagePresenter& messagePresenter, QWidget* parent)
    : QWidget(parent)
    , drives(std::move(setup.volumes), setup.startFolder)
    , messages(messagePresenter)
    , startRefusal(std::move(setup.startFolderRefusal))
    , programArguments(std::move(setup.arguments)) {
    CreateControls();
    setAcceptDrops(true);
    CreateListActions();
    CreateFieldReading();
    CreateOrderActions();
    // Last in the list's menu, below the ways to order it.
    ListBox1->addAction(actionReload);
    // The initial state: the start folder on its drive, every file. No handler has run for
    // these values yet, so they are set before the handlers are connected.
    // A start folder that cannot be opened (removed under a shell that still stands in it)
    // gives way to the home folder, then the root.
    for (const QString& folder : {setup.startFolder, QDir::homePath(), QStringLiteral("/")}) {
        if (Dir1->SetPath(folder)) {
            break;
        }
    }
    Drive1->ShowVolumeOf(Dir1->Path());
    File1->SetPath(Dir1->Path());
    ConnectHandlers();
}

Form1::~Form1() = default;

void Form1::ShowStartRefusal(const QString& refusal) {
    // After the window has shown, so the box stands over it.
    QTimer::singleShot(0, this, [this, refusal] {
        messages.ShowMessage(refusal + QLatin1Char(' ') +
                                 tr("The window shows %1 instead.").arg(Dir1->Path()),
                             tr("Tolvane"), MessagePresenter::Icon::Warning);
    });
}

// The start re-enters itself through these changes: Form1_Load fills the extension filter,
// which reads the command line (ApplyCommandLine); in command-line use that moves the drive
// list (Drive1_Change) and the folder list (Dir1_Change), which set File1's folder
// (File1_PathChange), which fills the extension filter again and so reads the command line
// again, from inside the first reading. StartState tells that nested reading the command line
// is handled; the outer filling then adds only the entries the nested one did not.
void Form1::ConnectHandlers() {
    connect(Drive1, &DriveList::Change, this, &Form1::Drive1_Change);
    // The drive list follows the folder list onto another volume without a change of its own.
    connect(Dir1, &FolderList::Change, this, [this] { Drive1->ShowVolumeOf(Dir1->Path()); });
    connect(Dir1, &FolderList::Change, this, &Form1::Dir1_Change);
    connect(File1, &FileList::PathChange, this, &Form1::File1_PathChange);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(cboFileNameCase, &QComboBox::activated, this, &Form1::cboFileNameCase_Click);
    connect(Check1, &QCheckBox::toggled, this, &Form1::Check1_Click);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4_Change);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text1, &QLineEdit::editingFinished, this, &Form1::Text1_LostFocus);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    auto onSelected = [this](QRadioButton* button, void (Form1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    };
    // The script method cannot carry every name the other one can: its marks differ.
    connect(Option1, &QRadioButton::toggled, this, &Form1::MarkConflicts);
    onSelected(Option3, &Form1::Option3_Click);
    onSelected(Option4, &Form1::Option4_Click);
    onSelected(Option5, &Form1::Option5_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(cmdCreateBatch, &QPushButton::clicked, this, &Form1::cmdCreateBatch_Click);
    connect(ListBox1, &RenameListView::KeyDown, this, &Form1::ListBox1_KeyDown);
}

void Form1::Form1_Load() {
    if (!startRefusal.isEmpty())
        ShowStartRefusal(startRefusal);
    start.bFirstLoad = true;
    DisableControls();
    VScroll1->setValue(Text1->text().toInt());
    FillExtensionFilter();
    LoadFileList();
    UpdatePreview();
    ListBox1->ColumnCount(2);
    ShowHandedOverFile();
}
