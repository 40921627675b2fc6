#include "platform/system/NewNameCheck.h"

std::string_view NewNameRefusal(std::string_view newName) {
    if (newName.empty())
        return "The new name is empty.";
    if (newName == "." || newName == "..")
        return "The new name cannot be \".\" or \"..\".";
    if (newName.find('/') != std::string_view::npos)
        return "The new name holds \"/\"; a file is renamed within its own folder.";
    if (newName.find('\0') != std::string_view::npos)
        return "The new name holds a NUL character.";
    return {};
}
