#pragma once

#include <QObject>

class QWidget;

// While a batch runs, the window's event loop turns (to paint, to hear a close request), but
// the user's clicks and keys on the window itself are dropped: a click meant for the window as
// it was must not act on it halfway. Other windows (a message box of the batch) are not held.
class BatchInputGuard final : public QObject {
public:
    explicit BatchInputGuard(QWidget& window);
    ~BatchInputGuard() override;
    BatchInputGuard(const BatchInputGuard&) = delete;
    BatchInputGuard& operator=(const BatchInputGuard&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& window;
};
