#include "window/MessageBoxPresenter.h"

#include <QMessageBox>

void MessageBoxPresenter::ShowMessage(const QString& text, const QString& caption, Icon icon) {
    static constexpr QMessageBox::Icon boxIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                     QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(boxIcons[int(icon)], caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxPresenter::Confirm(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
