#include "window/PacedProgress.h"

#include <QProgressBar>

#include <algorithm>

PacedProgress::PacedProgress(QProgressBar& progressBar, int steps)
    : bar(progressBar)
    , pacer(steps) {
    // A range of 0 to 0 would show a busy bar; no steps show an empty one instead.
    bar.setMaximum(std::max(steps, 1));
    bar.setUpdatesEnabled(false);
}

PacedProgress::~PacedProgress() {
    bar.setUpdatesEnabled(true);
}

void PacedProgress::Step(int value) {
    bar.setValue(value);
    if (pacer.Due(value)) {
        PaintNow();
    }
}

void PacedProgress::Pause() {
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
