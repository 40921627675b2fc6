/*
 * The checks run in order and the first that applies gives the reason, so "a/b" is refused for its
 * slash, while "..." passes all four.
 */
#include "platform/NewNameCheck.h"

QString NewNameRefusal(const QString& newName) {
    if (newName.isEmpty())
        return QStringLiteral("The new name is empty.");
    if (newName == QLatin1String(".") || newName == QLatin1String(".."))
        return QStringLiteral("The new name cannot be \".\" or \"..\".");
    if (newName.contains(QLatin1Char('/')))
        return QStringLiteral("The new name holds \"/\"; a file is renamed within its own folder.");
    if (newName.contains(QChar(0)))
        return QStringLiteral("The new name holds a NUL character.");
    return {};
}
