#pragma once

#include <QElapsedTimer>

// Decides when a progress bar is worth painting: a screen shows about 60 frames a second, and a
// repaint per row would cost more than the renames of a fast file system. Due at the first step,
// then at most once per interval, and always at the last step so the bar is seen full.
class ProgressPacer {
public:
    explicit ProgressPacer(int total, int intervalMs = 16);
    bool Due(int step);

private:
    int m_total;
    int m_intervalMs;
    QElapsedTimer m_sinceLastPaint;
};
