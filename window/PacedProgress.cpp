/*
 * Limits the work a long loop spends on its progress bar: Step drops values that would look the
 * same, and painting stays off except in PaintNow and between Pause and Resume.
 */
#include "window/PacedProgress.h"

#include <QProgressBar>

#include <algorithm>

PacedProgress::PacedProgress(QProgressBar& progressBar, int stepCount)
    : bar(progressBar)
    , pacer(stepCount)
    , steps(std::max(stepCount, 1))
    , drawnStates(std::max(progressBar.width(), 1)) {
    // A range of 0 to 0 would show a busy bar; no steps show an empty one instead.
    bar.setMaximum(steps);
    bar.setUpdatesEnabled(false);
}

PacedProgress::~PacedProgress() {
    bar.setUpdatesEnabled(true);
}

long long PacedProgress::DrawnState(int value) const {
    // Widened before multiplying so the product cannot overflow int. With 1000 steps and 200
    // pixels, values 0 to 4 give state 0 and 5 gives state 1.
    return static_cast<long long>(value) * drawnStates / steps;
}

void PacedProgress::Step(int value) {
    current = value;
    if (value < steps && DrawnState(value) == DrawnState(bar.value()))
        return;
    bar.setValue(value);
    if (pacer.Due(value)) {
        PaintNow();
    }
}

void PacedProgress::Pause() {
    bar.setValue(current);
    bar.setUpdatesEnabled(true);
    bar.repaint();
}

void PacedProgress::Resume() {
    bar.setUpdatesEnabled(false);
}

void PacedProgress::PaintNow() {
    bar.setUpdatesEnabled(true);
    bar.repaint();
    bar.setUpdatesEnabled(false);
}
