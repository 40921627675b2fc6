#pragma once

#include <QElapsedTimer>

// Lets the window repaint and hear a close request while a batch runs in its own loop, a few
// times a second at most. User input waits until the batch is done, as before: a click meant for
// the window as it was must not act on it halfway.
class EventPump {
public:
    EventPump() { sinceLast.start(); }

    void Pump();

private:
    QElapsedTimer sinceLast;
};
