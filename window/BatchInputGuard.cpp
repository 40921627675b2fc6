/*
 * Filters the whole application's events for as long as the object lives, and swallows mouse, key,
 * wheel, context menu and drop events meant for the guarded window's widgets.
 */
#include "window/BatchInputGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

BatchInputGuard::BatchInputGuard(QWidget& guarded)
    : window(guarded) {
    QCoreApplication::instance()->installEventFilter(this);
}

BatchInputGuard::~BatchInputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BatchInputGuard::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    // A message box is its own window(), so its input passes, as do events for non-widgets.
    return widget != nullptr && widget->window() == &window;
}
