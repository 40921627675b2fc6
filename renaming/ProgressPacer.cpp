/*
 * Spaces out repaints by timing from the last step that was due.
 */
#include "renaming/ProgressPacer.h"

ProgressPacer::ProgressPacer(int total, int intervalMs)
    : m_total(total)
    , m_intervalMs(intervalMs) {}

bool ProgressPacer::Due(int step) {
    // The timer is invalid until first started, so the first call is due.
    if (step < m_total && m_sinceLastPaint.isValid() && m_sinceLastPaint.elapsed() < m_intervalMs)
        return false;
    m_sinceLastPaint.start();
    return true;
}
