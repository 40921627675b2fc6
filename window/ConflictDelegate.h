#pragma once

#include <QStyledItemDelegate>

// Paints the new-name cell of a row that cannot be renamed as it stands (the list model's
// ConflictRole) in a warning colour: dark red text on a pale red ground, which stays readable
// in a light and a dark palette. The reason is the cell's tooltip, from the model. A row still
// waiting for its fields to be read is shown muted instead.
class ConflictDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
