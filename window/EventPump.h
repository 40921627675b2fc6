#pragma once

#include <QElapsedTimer>

// Lets the window repaint and hear a close request while a batch runs in its own loop, a few
// times a second at most. The window's own input is held off meanwhile by a BatchInputGuard.
class EventPump {
public:
    EventPump() { sinceLast.start(); }

    void Pump();

private:
    QElapsedTimer sinceLast;
};
