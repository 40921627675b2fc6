#pragma once

#include "platform/system/UnitSearch.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

// Whether a new name can be given to a file in its own folder: a bare name, not empty, not "."
// or "..", without "/" (that would move the file to another folder), without NUL (the system
// would cut the name there), and no longer than the file systems here store. The window's
// conflict check, the API method and tolvane-cmd all ask here, so they refuse alike.
enum class NameProblem : unsigned char { None, Empty, DotName, HoldsSlash, HoldsNul, TooLong };

// Names as the file system stores them are at most this many bytes.
constexpr std::size_t kLongestNameBytes = 255;

// The name's characters decide the first problems alike in its stored bytes and in UTF-16,
// where ".", "/" and NUL are one unit each. storedBytes() gives the name's length as stored; it
// is asked last, so a caller holding text encodes only names that pass the rest.
template <typename Char, typename StoredBytes>
NameProblem NewNameProblem(std::basic_string_view<Char> name, StoredBytes storedBytes) {
    if (name.empty())
        return NameProblem::Empty;
    if (name.size() <= 2 && name.find_first_not_of(Char('.')) == name.npos)
        return NameProblem::DotName;
    // Text is looked at for both in one pass: every row of a list and of a batch is asked, and
    // almost every name holds neither.
    bool holds = true;
    if constexpr (std::is_same_v<Char, char16_t>)
        holds = HoldsAnyUnit(name, {u'/', u'\0'});
    if (holds && name.find(Char('/')) != name.npos)
        return NameProblem::HoldsSlash;
    if (holds && name.find(Char(0)) != name.npos)
        return NameProblem::HoldsNul;
    if (storedBytes() > kLongestNameBytes)
        return NameProblem::TooLong;
    return NameProblem::None;
}

// Of a name as the system stores it.
NameProblem NewNameProblem(std::string_view storedName);

// The problem as a sentence, marked for translation under "SystemReason"; empty for None.
std::string_view NameProblemText(NameProblem problem);

// NameProblemText of the stored name's problem: empty when the name can be used.
std::string_view NewNameRefusal(std::string_view storedName);
