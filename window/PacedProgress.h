#pragma once

#include "renaming/ProgressPacer.h"

class QProgressBar;

// Drives a progress bar through a loop that runs without the event loop. The value is set only
// when the drawn bar would change (one step of its width in pixels), and always at the last
// step and when a dialog opens, which then sees the row at hand: each new value is an event
// for every assistive tool listening, which at one a row would cost more than the renames. The
// bar is painted directly and no more often than a screen can show: QProgressBar repaints
// itself on every visible change.
class PacedProgress {
public:
    PacedProgress(QProgressBar& bar, int steps);
    ~PacedProgress();
    PacedProgress(const PacedProgress&) = delete;
    PacedProgress& operator=(const PacedProgress&) = delete;

    void Step(int value);
    // Shows the row at hand and lets the bar paint itself until Resume: a modal box is open.
    void Pause();
    void Resume();

private:
    // Which of the bar's drawn states `value` falls in.
    long long DrawnState(int value) const;
    void PaintNow();

    QProgressBar& bar;
    ProgressPacer pacer;
    int steps;
    int drawnStates;
    int current = 0;
};
