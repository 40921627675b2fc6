#include "platform/system/NewNameCheck.h"

#include "platform/system/TranslatableText.h"

std::string_view NewNameRefusal(std::string_view newName) {
    if (newName.empty())
        return QT_TRANSLATE_NOOP("SystemReason", "The new name is empty.");
    if (newName == "." || newName == "..")
        return QT_TRANSLATE_NOOP("SystemReason", "The new name cannot be \".\" or \"..\".");
    if (newName.find('/') != std::string_view::npos)
        return QT_TRANSLATE_NOOP(
            "SystemReason", "The new name holds \"/\"; a file is renamed within its own folder.");
    if (newName.find('\0') != std::string_view::npos)
        return QT_TRANSLATE_NOOP("SystemReason", "The new name holds a NUL character.");
    return {};
}
