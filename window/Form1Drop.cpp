// Files dropped on the window from a file manager.
#include "window/Form1.h"

#include "sources/DroppedFiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// What the command line takes: two or more files (one alone is ignored there too).
QStringList AcceptedFiles(const QMimeData* data) {
    const QStringList files = data->hasUrls() ? DroppedFiles(data->urls()) : QStringList{};
    return files.size() >= 2 ? files : QStringList{};
}

} // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!batchRunning && !AcceptedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    if (TakeDroppedFiles(AcceptedFiles(event->mimeData()))) {
        event->acceptProposedAction();
    }
}

bool Form1::TakeDroppedFiles(const QStringList& files) {
    // A batch keeps the window painting while it runs, and a drop then arrives too; the rows it
    // works through must not change under it.
    if (batchRunning || files.size() < 2) {
        return false;
    }
    // The start's own path: the command line is read anew and decides the use once more.
    programArguments = files;
    start.bFirstLoad = true;
    FillExtensionFilter();
    LoadFileList();
    UpdatePreview();
    return true;
}
