#pragma once

#include <Qt>

// The key codes and shift states that the list's KeyDown reports: letters and digits as their
// ASCII codes, the other keys that have one as the number the handlers compare against
// (kDeleteKeyCode for Delete). Keys without a code give 0.
int ListKeyCode(int qtKey);

// Bit 1 Shift, bit 2 Ctrl, bit 4 Alt.
int ListShiftState(Qt::KeyboardModifiers modifiers);
