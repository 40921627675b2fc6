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
    if (!AcceptedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    const QStringList files = AcceptedFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    TakeDroppedFiles(files);
}

void Form1::TakeDroppedFiles(const QStringList& files) {
    if (files.size() < 2) {
        return;
    }
    // The start's own path: the command line is read anew and decides the use once more.
    programArguments = files;
    bFirstLoad = true;
    FillExtensionFilter();
    LoadFileList();
    UpdatePreview();
}
