#pragma once

#include "journal/JournalStore.h"
#include "metadata/RowOrder.h"
#include "platform/DirectoryLookup.h"
#include "platform/FolderSnapshot.h"
#include "platform/Volumes.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "preview/ConflictCheck.h"
#include "preview/Preview.h"
#include "window/DriveFolders.h"
#include "window/FolderReads.h"
#include "window/StartState.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

struct BatchOutcome;
struct StoredUndo;
class DriveList;
class MetadataReader;
class RowMetadata;
class FileList;
class FolderList;
class MessagePresenter;
class RenameListView;
class UndoScriptInBackground;
struct Message;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// What the window starts from: the volumes of the drive list, the process's current folder
// and the command-line arguments (without the program's name). A start folder that cannot be
// opened by its text is empty, with the reason in startFolderRefusal, shown once the window is up.
struct Form1Setup {
    std::vector<Volume> volumes;
    QString startFolder;
    QStringList arguments;
    QString startFolderRefusal = {};
};

// The program's one window. Its controls keep their names, and every handler reads the rules
// straight from the controls when it runs and writes its results straight back; the logic
// lives in preview/, sources/ and renaming/. A value that code sets in Drive1, Dir1, File1's
// path, a text box or the spinner raises the same notification as the user's change, inside
// the assignment, and the handlers rely on that cascade.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1(Form1Setup setup, MessagePresenter& messages, QWidget* parent = nullptr);
    ~Form1() override;

    // The startup sequence; main runs it before showing the window.
    void Form1_Load();

    void Drive1_Change();
    void Dir1_Change();
    void File1_PathChange();
    void Combo1_Click();
    void cboFileNameCase_Click();
    void Check1_Click();
    void Text4_Change();
    void Text1_Change();
    // Also when Enter is pressed in the field: it then shows the number the counter uses.
    void Text1_LostFocus();
    void VScroll1_Change();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdCreateBatch_Click();
    void ListBox1_KeyDown(int keyCode, int shift);

    // The list's context menu: "Select conflicting rows" and "Undo last renaming" (Ctrl+Z).
    void SelectConflictingRows();
    void UndoLastRenaming();
    // "Reload" (F5): the folder, or the command line's files, listed anew with the rules.
    void Reload();

    // The start number the counter uses: what Text1 shows, 1 while it is empty.
    int StartNumber() const;

    // Files dropped from a file manager, taken as if handed over on the command line: two or
    // more replace the rows (and open the first one's folder); fewer, or a drop while a batch
    // runs, change nothing. Whether they were taken.
    bool TakeDroppedFiles(const QStringList& files);

    void UpdatePreview();
    // Template fields: the rows' files read in the background, each row's name written when its
    // reading comes in; "&Ok" and "&Batch File" wait until no row is pending.
    bool FieldsStillPending();
    void DisableControls();
    void LoadFileList();
    void FillExtensionFilter();
    void ApplyCommandLine();
    // False, after saying why, for a folder of the command line that must not be opened.
    bool CanOpenHandedOverFolder(const QString& folder);
    // Selects and scrolls to the row of the one file handed over, where it is listed.
    void ShowHandedOverFile();

    StartState start;

    // The controls.
    DriveList* Drive1;
    FolderList* Dir1;
    FileList* File1;
    RenameListView* ListBox1;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QCheckBox* Check1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QScrollBar* VScroll1;
    QComboBox* cboFileNameCase;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* cmdCreateBatch;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QProgressBar* ProgressBar1;
    // The list's context menu.
    QAction* actionSelectConflicts;
    QAction* actionUndo;
    QAction* actionReload;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // During a batch the close asks nothing: the batch stops after the row at hand, then the
    // window closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    // Makes every caption fit its place in one font size for the whole window, smaller where a
    // caption is too long, never below smallestPoints.
    void FitCaptions(const QList<QWidget*>& captions, double smallestPoints);
    void SetTabOrder();
    void ConnectHandlers();
    void ApplyControlStates(bool rulesEnabled, bool okEnabled, bool batchEnabled);
    void Show(const Message& message);
    void CreateListActions();
    // Checks every row's new name and marks the rows that cannot be renamed; after every
    // preview and every edit of the list. The index of the folder's files and the rows' old
    // names is built again only when the rows changed; it uses the read the folder list made
    // when it opened the folder, and the folder is read again only when it may have changed
    // (MarkFolderChanged), not when rows are merely removed from the list.
    void MarkConflicts();
    // A rule change marks its conflicts once the event loop has painted the new names, so a
    // keystroke shows its names without waiting on the check; whatever reads the marks first
    // (SelectConflictingRows) runs a pending check at once.
    void ScheduleConflictCheck();
    void RunPendingConflictCheck();
    void MarkFolderChanged() {
        folderReads.Forget();
        folderSnapshotStale = true;
    }
    // The rows take the names the files have after an undo, of the files that went back.
    void FollowUndoneMoves(const StoredUndo& undo);
    // What a batch and an undo follow once the rows have: the list, the command line's files
    // and the folder's read (`forward`: each file's name before, then after); allMoved: all
    // that was planned happened, so the folder holds what the moves say.
    void FollowMovedFiles(const std::vector<FileMove>& forward, bool allMoved);
    void CreateFieldReading();
    // The list's context menu "Order rows by" and Ctrl+Up / Ctrl+Down.
    void CreateOrderActions();
    void OrderRowsBy(RowOrder order);
    void MoveSelectedRows(int step);
    void ApplyRowOrder();
    void ShowRowOrder();
    void RememberListingOrder();
    void TakeListingRanks();
    PreviewRules Rules() const;
    // Hands the rows' files to the field reading when the rows changed since.
    RowMetadata* FieldRows();
    void FieldRowsRead(const std::vector<int>& rows);
    void ShowFieldProgress();
    // After a batch: its undo script, the undo action, the conflict marks. Returns a sentence
    // for the closing message when the undo script could not hold the batch, else empty text.
    // The undo script is written on a second thread (its done steps are handed over to it) until
    // FinishUndoScript, which the closing message does not wait for.
    QString RememberBatch(BatchOutcome& outcome);
    // Waits for the batch's undo script; with `tell`, a script that could not be written is told
    // in a message of its own (a window that closes after its batch tells nothing more).
    void FinishUndoScript(bool tell);
    // "Undo last renaming" is offered while the listed folder has a batch to undo.
    void UpdateUndoAction();
    // A batch of the listed folder that stopped before its end (the program was killed, the
    // power went) is offered, once a folder, to be finished or rolled back. True when files
    // moved, so the listing is read again.
    bool RecoverUnfinishedBatches();
    // The user's batch records (the undo history), opened at first use; null when the private
    // folder cannot be used (Journal() then names why in journalError).
    JournalStore* Journal();

    // Shown once the window is up: why it did not open the folder it was asked to.
    void ShowStartRefusal(const QString& refusal);

    DriveFolders drives;
    FolderReads folderReads;
    MessagePresenter& messages;
    QString startRefusal;
    bool batchRunning = false;
    bool stopRequested = false;
    bool closeAfterBatch = false;
    QStringList programArguments;
    QStringList commandLine;
    QString handedOverFile;
    StoredNameLookup directoryLookup;
    PosixFileOperations fileOperations;
    // The undo script of the last batch (or the empty one of the last undo) while it is written
    // (RememberBatch, UndoLastRenaming, FinishUndoScript).
    std::unique_ptr<UndoScriptInBackground> undoScript;
    bool folderSnapshotStale = true;
    ConflictIndex conflictIndex;
    QTimer* pendingConflictCheck;
    MetadataReader* metadataReader;
    RowMetadata* rowMetadata;
    bool fieldRowsStale = true;
    QString fieldRowsFolder;
    int fieldReadingTotal = 0;
    QTimer* showReadings;
    std::vector<int> rowsReadSinceShown;
    // The listed folder, held open since it was listed: every batch and undo goes through it,
    // so a folder moved or replaced at its path meanwhile is never followed.
    FolderHandle listedFolder;
    FileIdentity recoveryOffered;
    JournalStore journal;
    QString journalError;
    RowOrder rowOrder = RowOrder::Name;
    bool rowOrderWaitsForFields = false;
    QHash<QString, int> listingRank; // the row's place in the listing's order (RankKey)
    bool listingRankTaken = false;
    QActionGroup* orderActions;
};
