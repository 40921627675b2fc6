/*
 * Shows the path down to the open folder and its subfolders, and is where a folder gets opened.
 * Typed texts, drive names, double clicks and Enter all end in OpenFolder, which checks the
 * folder, records it as its drive's current one, drops the held read, rebuilds the rows and only
 * then raises Change. Each row carries its full path and depth as item data, from which opening
 * and drawing work.
 */
#include "window/FolderList.h"

#include "sources/FolderListing.h"
#include "window/DriveFolders.h"
#include "window/FolderReads.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

constexpr int kFolderPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// Draws each folder indented by its depth, so the list reads as the path down to the open
// folder with its subfolders beneath it.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + Indent(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Widened by the same indent that paint takes from the left, so deep names keep their
        // room.
        return {size.width() + Indent(option, index), size.height()};
    }

private:
    static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
        // Two average characters per level: at depth 3 with characters 7 pixels wide, 42 pixels.
        return index.data(kDepthRole).toInt() * option.fontMetrics.averageCharWidth() * 2;
    }
};

bool CanOpen(const QString& folder) {
    const QFileInfo info(folder);
    // For a folder, the execute permission is the right to enter it; reading alone would list
    // names but not reach the files.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

FolderList::FolderList(DriveFolders& driveFolders, FolderReads& folderReads, QWidget* parent)
    : QListWidget(parent)
    , drives(driveFolders)
    , reads(folderReads) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenItem(item); });
}

QString FolderList::DriveFolder(int volume) const {
    // The current folder may have gone since it was opened; its nearest ancestor on the same
    // volume stands in for it.
    const QString mountPoint = drives.Volumes().at(volume).mountPoint;
    QString folder = drives.CurrentFolder(volume);
    // With /mnt/usb/a/b and its parent both gone, this climbs to /mnt/usb/a, then stops at
    // /mnt/usb. The mount point is returned unchecked, as OpenFolder tests it. The length test
    // ends the climb for a folder that does not lie below the mount point.
    while (folder != mountPoint && folder.size() > mountPoint.size() && !CanOpen(folder)) {
        folder = QFileInfo(folder).path();
    }
    return folder;
}

bool FolderList::SetPath(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const int volume = drives.VolumeNamed(text);
    // A drive text wins over a folder of the same name. Other text is made absolute and cleaned,
    // so "/usr/share/" and "/usr/share" compare equal in OpenFolder.
    return OpenFolder(volume >= 0 ? DriveFolder(volume)
                                  : QDir::cleanPath(QFileInfo(text).absoluteFilePath()));
}

bool FolderList::OpenFolder(const QString& folder) {
    if (!CanOpen(folder)) {
        return false;
    }
    // Already open counts as success, without a new read or a Change.
    if (folder == path) {
        return true;
    }
    path = folder;
    drives.Remember(path);
    // Must come before Rebuild, which would otherwise list subfolders from an earlier read of the
    // same folder.
    reads.Forget();
    Rebuild();
    emit Change();
    return true;
}

void FolderList::Rebuild() {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [&](const QString& name, const QString& folder, int depth, const QIcon& icon) {
        // Given the list as parent, the item is appended at once and owned by it, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(icon, name, this);
        item->setData(kFolderPathRole, folder);
        item->setData(kDepthRole, depth);
        // The indent shows the depth; a screen reader hears it.
        item->setData(Qt::AccessibleDescriptionRole, tr("level %1").arg(depth + 1));
        return item;
    };

    int depth = 0;
    add("/", "/", depth, openIcon);
    QString folder;
    // For /usr/share this adds usr at depth 1 and share at depth 2; the root yields no parts and
    // stays the only ancestor row.
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        folder += '/' + part;
        add(part, folder, ++depth, openIcon);
    }
    // The last row is the open folder only until the subfolders are added.
    setCurrentRow(count() - 1);

    // A copy, since sorting must not touch the read that others share.
    std::vector<QString> subfolders = reads.Of(path).subfolders;
    SortNaturally(subfolders);
    const QString prefix = path == "/" ? path : path + '/';
    for (const QString& name : subfolders) {
        add(name, prefix + name, depth + 1, closedIcon);
    }
}

void FolderList::OpenItem(const QListWidgetItem* item) {
    if (item) {
        // The path is copied out of the item first, because Rebuild deletes the item while the
        // path is still in use.
        OpenFolder(item->data(kFolderPathRole).toString());
    }
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}
