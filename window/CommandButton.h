#pragma once

#include <QPushButton>

// A command button that Enter (either key) presses while it has the focus, as Space does: the
// way a focused button answers on this desktop. No button is the window's default, so Enter
// pressed anywhere else still presses none.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
