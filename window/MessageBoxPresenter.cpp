/*
 * Builds a message box on the stack for each call, blocks in exec until the user closes it, and
 * turns the button used into the caller's answer.
 */
#include "window/MessageBoxPresenter.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void MessageBoxPresenter::ShowMessage(const QString& text, const QString& caption, Icon icon) {
    // Indexed by the numeric value of Icon, so the entries must stay in the order None,
    // Information, Warning, Critical.
    static constexpr QMessageBox::Icon boxIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                     QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(boxIcons[int(icon)], caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxPresenter::Confirm(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Enter pressed without a choice answers No, and any result other than Yes counts as a
    // refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

MessagePresenter::FailureChoice MessageBoxPresenter::AskAfterFailure(const QString& text,
                                                                     const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    QPushButton* skipAll = box.addButton(
        QCoreApplication::translate("MessageBoxPresenter", "Skip all"), QMessageBox::ActionRole);
    QPushButton* stop = box.addButton(QCoreApplication::translate("MessageBoxPresenter", "Stop"),
                                      QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the box's close button stop the batch: a user closing the box wants out.
    box.setEscapeButton(stop);
    box.exec();
    // The two added buttons have no StandardButton value, so the clicked pointer is compared
    // instead of exec's result; OK falls through to GoOn.
    if (box.clickedButton() == skipAll)
        return FailureChoice::SkipAll;
    if (box.clickedButton() == stop)
        return FailureChoice::Stop;
    return FailureChoice::GoOn;
}
