// Where the list's rows come from: the folder of File1, or the files of the command line.
#include "window/Form1.h"

#include "platform/StartFolder.h"
#include "rows/RenameListModel.h"
#include "sources/CommandLine.h"
#include "sources/CommandLineFiles.h"
#include "sources/ExtensionFilter.h"
#include "sources/FolderListing.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/RenameListView.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>

void Form1::LoadFileList() {
    // New rows: the conflict index is built again, from the read the listing came from.
    folderSnapshotStale = true;
    listedFolder = FolderHandle::Open(QFile::encodeName(File1->Path()).toStdString());
    if (RecoverUnfinishedBatches()) {
        folderReads.Forget();
        File1->SetPattern(File1->Pattern());
    }
    ListBox1->Clear();
    const int n = File1->ListCount();
    Label12->setText(QString::number(n));
    std::vector<RenameRow> rows;
    if (start.nLastArg <= 0) {
        rows = ListedRows(File1->Files());
    } else {
        rows = CommandLineRows(commandLine, start.nLastArg, directoryLookup);
    }
    File1->ReleaseListing();
    ListBox1->Model().AppendRows(std::move(rows));
    UpdateUndoAction();
}

void Form1::FillExtensionFilter() {
    Combo1->clear();
    ApplyCommandLine();
    // In the start's nested run (Form1::ConnectHandlers) the filling inside ApplyCommandLine
    // has added entries already: each entry is added once, in the order of its first occurrence.
    QSet<QString> present;
    for (int i = 0; i < Combo1->count(); ++i) {
        present.insert(Combo1->itemText(i));
    }
    QStringList added;
    for (const QString& entry : ExtensionEntries(File1->Names())) {
        if (!present.contains(entry)) {
            present.insert(entry);
            added.append(entry);
        }
    }
    Combo1->addItems(added);
}

bool Form1::CanOpenHandedOverFolder(const QString& folder) {
    // A folder whose name is not text reads as U+FFFD, and that text opens another folder.
    if (folder.contains(QChar::ReplacementCharacter)) {
        ShowStartRefusal(FolderNotTextRefusal(QDir::cleanPath(folder)));
        return false;
    }
    return true;
}

void Form1::ApplyCommandLine() {
    int lastArg = 0;
    bool oneHandedOver = false;
    if (start.bFirstLoad) {
        // All three before anything else changes: moving the lists below re-enters this
        // function (Form1::ConnectHandlers), which must then find the command line handled and
        // the use decided.
        commandLine = ArgumentsFromArgv(programArguments);
        start.nLastArg = int(commandLine.size()) - 1;
        start.bFirstLoad = false;
        lastArg = start.nLastArg;
        oneHandedOver = start.nLastArg == 0 && !commandLine.first().isEmpty();
    }
    if (lastArg > 0) {
        const PathParts first = CommandLineFolder(commandLine, directoryLookup);
        start.strDrive = first.strDrive;
        start.strPath = first.strPath;
        const QString drive = start.strDrive;
        const QString folder = start.strPath;
        if (CanOpenHandedOverFolder(folder)) {
            Drive1->SetDrive(drive);
            Dir1->SetPath(folder);
        }
    } else if (oneHandedOver) {
        // One file alone is no command-line use, but the user chose it: the window lists its
        // folder (or the folder itself, when one is handed over), not the folder the launcher
        // ran in, and shows its row.
        const QString argument = commandLine.first();
        const PathParts one = CommandLineFolder(commandLine, directoryLookup);
        const bool folderHandedOver = QFileInfo(argument).isDir();
        const QString folder = folderHandedOver ? argument : one.strPath;
        if (CanOpenHandedOverFolder(folder)) {
            handedOverFile = folderHandedOver ? QString() : one.fileName;
            Dir1->SetPath(folder);
        }
    }
    File1->SetPattern("*.*");
}

void Form1::ShowHandedOverFile() {
    if (handedOverFile.isEmpty())
        return;
    const std::vector<RenameRow>& rows = ListBox1->Model().rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const RenameRow& row) {
        return row.oldName == handedOverFile;
    });
    if (found != rows.end())
        ListBox1->ShowRow(int(found - rows.begin()));
}

void Form1::Combo1_Click() {
    File1->SetPattern(PatternForEntry(Combo1->currentText()));
    LoadFileList();
    UpdatePreview();
}
