#include "window/ConflictDelegate.h"

#include "preview/RenameListModel.h"

#include <QColor>

void ConflictDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(RenameListModel::ConflictRole).toBool())
        return;
    option->backgroundBrush = QColor(0xfd, 0xe0, 0xdc);
    option->palette.setColor(QPalette::Text, QColor(0xa0, 0x10, 0x10));
}
