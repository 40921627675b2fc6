#pragma once

#include <QString>

// The process's current folder as the window can open it. The window names folders by text, so
// a folder whose path is not valid text in the system's encoding (a byte such as \xff) cannot be
// opened by it: its text reads U+FFFD there, and that text names another folder (the one whose
// name holds U+FFFD's own bytes), or none. Such a folder is refused, with the reason.
struct StartFolder {
    QString path;    // empty when refused
    QString refusal; // why the folder cannot be opened; empty when it can
};

StartFolder CurrentStartFolder();

// The refusal for a folder, shown by its text, whose name is not valid text.
QString FolderNotTextRefusal(const QString& shownPath);
