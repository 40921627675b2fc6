/*
 * Answers the MessagePresenter calls with real message boxes.
 */
#pragma once

#include "window/MessagePresenter.h"

class QWidget;

// A modal QMessageBox over the window.
class MessageBoxPresenter final : public MessagePresenter {
public:
    explicit MessageBoxPresenter(QWidget* parent = nullptr)
        : parent(parent) {}

    // Lets the presenter exist before its window: main passes it to Form1's constructor and sets
    // the form as parent afterwards.
    void SetParent(QWidget* newParent) { parent = newParent; }
    void ShowMessage(const QString& text, const QString& caption, Icon icon) override;
    bool Confirm(const QString& text, const QString& caption) override;
    FailureChoice AskAfterFailure(const QString& text, const QString& caption) override;

private:
    QWidget* parent;
};
