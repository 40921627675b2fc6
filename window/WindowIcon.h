#pragma once

#include <QIcon>

// The window's icon: a page with a pen stroke over its lines, drawn at 16 and 32 pixels.
QIcon WindowIcon();
