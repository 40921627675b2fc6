#include "window/EventPump.h"

#include <QCoreApplication>

namespace {

// About a screen refresh or three: often enough to look alive, rare enough to cost nothing.
constexpr std::chrono::milliseconds kInterval{50};

} // namespace

void EventPump::Pump() {
    if (CoarseClock::now() - last < kInterval)
        return;
    QCoreApplication::processEvents();
    last = CoarseClock::now();
}
