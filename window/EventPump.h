#pragma once

#include "platform/system/CoarseClock.h"

// Lets the window repaint and hear a close request while a batch runs in its own loop, a few
// times a second at most. The window's own input is held off meanwhile by a BatchInputGuard.
class EventPump {
public:
    void Pump();

private:
    CoarseClock::time_point last = CoarseClock::now();
};
