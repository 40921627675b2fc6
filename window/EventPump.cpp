#include "window/EventPump.h"

#include <QCoreApplication>

namespace {

// About a screen refresh or three: often enough to look alive, rare enough to cost nothing.
constexpr qint64 kIntervalMs = 50;

} // namespace

void EventPump::Pump() {
    if (sinceLast.elapsed() < kIntervalMs)
        return;
    QCoreApplication::processEvents();
    sinceLast.restart();
}
