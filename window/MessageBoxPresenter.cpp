#include "window/MessageBoxPresenter.h"

#include <QMessageBox>

void MessageBoxPresenter::ShowMessage(const QString& text, const QString& caption, Icon icon) {
    static constexpr QMessageBox::Icon boxIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                     QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(boxIcons[int(icon)], caption, text, QMessageBox::Ok, parent);
    box.exec();
}
