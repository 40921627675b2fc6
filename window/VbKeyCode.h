#pragma once

#include <Qt>

// The key codes and shift states that the list's KeyDown reports, as the Windows virtual key
// codes the handlers compare against (46 is the Delete key). Keys without such a code give 0.
int VbKeyCode(int qtKey);

// Bit 1 Shift, bit 2 Ctrl, bit 4 Alt.
int VbShiftState(Qt::KeyboardModifiers modifiers);
