#include "window/ConflictDelegate.h"

#include "metadata/RowFields.h"
#include "rows/RenameListModel.h"

#include <QColor>

void ConflictDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(RenameListModel::ConflictRole).toBool())
        return;
    // A row whose fields are still being read is no fault: it waits, in the muted text colour.
    if (index.data(Qt::AccessibleDescriptionRole).toString() == PendingReason()) {
        option->palette.setColor(QPalette::Text,
                                 option->palette.color(QPalette::Disabled, QPalette::Text));
        return;
    }
    const QColor warning(0xa0, 0x10, 0x10);
    option->backgroundBrush = QColor(0xfd, 0xe0, 0xdc);
    option->palette.setColor(QPalette::Text, warning);
    // Selected, as after "Select conflicting rows", the cell stays a warning: white on red.
    option->palette.setColor(QPalette::Highlight, warning);
    option->palette.setColor(QPalette::HighlightedText, Qt::white);
}
