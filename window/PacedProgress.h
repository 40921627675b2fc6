#pragma once

#include "renaming/ProgressPacer.h"

class QProgressBar;

// Drives a progress bar through a loop that runs without the event loop. The value is set at
// every step, so whatever reads it (an assistive tool, a dialog the loop opens) sees the row
// at hand, but the bar is painted directly and no more often than a screen can show, and
// always at the last step: QProgressBar repaints itself on every visible change, which on a
// fast file system would cost more than the renames.
class PacedProgress {
public:
    PacedProgress(QProgressBar& bar, int steps);
    ~PacedProgress();
    PacedProgress(const PacedProgress&) = delete;
    PacedProgress& operator=(const PacedProgress&) = delete;

    void Step(int value);
    // Paints the bar as it stands and lets it paint itself until Resume: a modal box is open.
    void Pause();
    void Resume();

private:
    void PaintNow();

    QProgressBar& bar;
    ProgressPacer pacer;
};
