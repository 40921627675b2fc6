#pragma once

#include <QListWidget>

class DriveFolders;
class FolderReads;

// Dir1, a classic folder list: the ancestors of the open folder from the root down, the open
// folder, then its subfolders in natural order, each indented one step deeper than its parent
// and described to assistive tools by its level (the root is level 1).
// Folders whose names begin with "." are left out. A double click or Enter opens a folder.
// Built synchronously, so the list and Path agree the moment SetPath returns. Opening a folder
// reads it anew into `reads`, where the file list and the conflict check find it.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    FolderList(DriveFolders& drives, FolderReads& reads, QWidget* parent = nullptr);

    // The open folder: absolute, no trailing "/" but for the root.
    QString Path() const { return path; }

    // Opens a folder, or, given a drive text, that drive's current folder. Fails, keeping the
    // open folder, when it cannot be opened (missing, not a folder, not readable). Change is
    // raised inside the call when the open folder changes, and only then.
    bool SetPath(const QString& text);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString DriveFolder(int volume) const;
    // The folder itself, never read as a drive text: the root item opens "/".
    bool OpenFolder(const QString& folder);
    void Rebuild();
    void OpenItem(const QListWidgetItem* item);

    DriveFolders& drives;
    FolderReads& reads;
    QString path;
};
