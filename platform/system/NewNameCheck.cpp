/*
 * Judges a name by its stored bytes and words the verdict as an English sentence marked for
 * translation.
 */
#include "platform/system/NewNameCheck.h"

#include "platform/system/TranslatableText.h"

NameProblem NewNameProblem(std::string_view storedName) {
    // These bytes are the stored form already, so their count is the length asked for: 255 pass,
    // 256 give TooLong.
    return NewNameProblem(storedName, [&] { return storedName.size(); });
}

std::string_view NameProblemText(NameProblem problem) {
    switch (problem) {
    case NameProblem::None:
        break;
    case NameProblem::Empty:
        return QT_TRANSLATE_NOOP("SystemReason", "The new name is empty.");
    case NameProblem::DotName:
        return QT_TRANSLATE_NOOP("SystemReason", "The new name cannot be \".\" or \"..\".");
    case NameProblem::HoldsSlash:
        return QT_TRANSLATE_NOOP(
            "SystemReason", "The new name holds \"/\"; a file is renamed within its own folder.");
    case NameProblem::HoldsNul:
        return QT_TRANSLATE_NOOP("SystemReason", "The new name holds a NUL character.");
    case NameProblem::TooLong:
        return QT_TRANSLATE_NOOP("SystemReason",
                                 "The new name is longer than the file system allows (255 bytes).");
    }
    // Reached for None, so callers can take an empty view as no objection.
    return {};
}

std::string_view NewNameRefusal(std::string_view storedName) {
    return NameProblemText(NewNameProblem(storedName));
}
