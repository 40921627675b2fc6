#pragma once

#include <QString>

// Starts programs without waiting for them. QDesktopServices would open a file just as well but
// lives in Qt Gui; xdg-open is what it calls on this desktop, and keeps the platform on QtCore.

// Opens the file in the desktop's default application for it. Returns an empty text on success,
// else a message naming the file.
QString OpenInDefaultApplication(const QString& filePath);
