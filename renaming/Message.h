#pragma once

#include <QString>

// A message box as the logic decides it; the window shows it (modal, an OK button).
enum class MessageIcon { None, Information, Warning };

struct Message {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const Message&) const = default;
};

// The caption of a message box that is given none: the program's title.
inline const QString ProgramTitle = QStringLiteral("Tolvane");
