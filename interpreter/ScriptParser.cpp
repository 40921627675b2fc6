#include "interpreter/ScriptParser.h"

#include "platform/system/TextCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view NotTextRefusal = QT_TRANSLATE_NOOP(
    "SystemReason",
    "The line is not valid text in this system's encoding, so its names cannot be used safely.");

ScriptCommand Refused(int lineNumber, std::string_view reason) {
    return {lineNumber, {}, {}, reason};
}

// Whether `word` is `upper` in any case; a command word is plain ASCII.
bool IsWord(std::string_view word, std::string_view upper) {
    return std::equal(word.begin(), word.end(), upper.begin(), upper.end(), [](char a, char b) {
        return (a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a) == b;
    });
}

// Whether the line is ASCII without NUL, and so text with nothing more to look at. Eight bytes at
// a time: the byte loop of the full check was the largest part of a parse.
bool IsPlainAscii(std::string_view line) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    std::size_t at = 0;
    for (; at + 8 <= line.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, line.data() + at, 8);
        // Without a high bit set, (bytes - ones) & ~bytes has a high bit exactly at a zero byte.
        if (((bytes | ((bytes - ones) & ~bytes)) & highs) != 0)
            return false;
    }
    return std::all_of(line.begin() + std::ptrdiff_t(at), line.end(),
                       [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; });
}

// "%%" stands for one "%"; a "%" alone is kept as it is, never expanded. Undoubling only
// shortens a name, so it is done where the name stands in the script's text.
std::string_view UndoublePercent(char* name, std::size_t size) {
    char* const percent = static_cast<char*>(std::memchr(name, '%', size));
    if (percent == nullptr)
        return {name, size};
    const char* const end = name + size;
    char* out = percent;
    for (const char* in = percent; in < end; ++in) {
        *out++ = *in;
        if (*in == '%' && in + 1 < end && in[1] == '%')
            ++in;
    }
    return {name, std::size_t(out - name)};
}

// The arguments after the command word; a third one is kept only to be counted.
struct Arguments {
    std::array<std::string_view, 3> names;
    std::size_t count = 0;
    std::string_view error; // why they are malformed; empty when they are not
};

Arguments SplitArguments(std::string_view line, std::size_t at) {
    Arguments arguments;
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            return arguments;
        std::size_t end;
        std::string_view argument;
        if (line[at] == '"') {
            end = line.find('"', at + 1);
            if (end == std::string_view::npos) {
                arguments.error =
                    QT_TRANSLATE_NOOP("SystemReason", "A name has no closing double quote.");
                return arguments;
            }
            argument = line.substr(at + 1, end - at - 1);
            ++end;
            if (end < line.size() && !IsBlank(line[end])) {
                arguments.error = QT_TRANSLATE_NOOP(
                    "SystemReason", "A closing double quote is followed by more text.");
                return arguments;
            }
        } else {
            end = at;
            while (end < line.size() && !IsBlank(line[end]))
                ++end;
            argument = line.substr(at, end - at);
            if (argument.find('"') != std::string_view::npos) {
                arguments.error =
                    QT_TRANSLATE_NOOP("SystemReason", "A double quote stands inside a name.");
                return arguments;
            }
        }
        if (arguments.count < arguments.names.size())
            arguments.names[arguments.count] = argument;
        ++arguments.count;
        at = end;
    }
}

// A line that is text and holds no NUL; its names are undoubled in place.
ScriptCommand ParseLine(char* start, std::size_t size, int lineNumber) {
    const std::string_view line(start, size);
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    std::size_t wordEnd = at;
    while (wordEnd < line.size() && !IsBlank(line[wordEnd]))
        ++wordEnd;
    const std::string_view word = line.substr(at, wordEnd - at);
    if (!IsWord(word, "RENAME") && !IsWord(word, "REN"))
        return Refused(
            lineNumber,
            QT_TRANSLATE_NOOP("SystemReason",
                              "Only RENAME and REN lines are carried out; this line is not."));
    const Arguments arguments = SplitArguments(line, wordEnd);
    if (!arguments.error.empty())
        return Refused(lineNumber, arguments.error);
    if (arguments.count != 2)
        return Refused(lineNumber,
                       QT_TRANSLATE_NOOP("SystemReason", "A RENAME line takes exactly two names."));
    const auto undoubled = [&](std::string_view name) {
        return UndoublePercent(start + (name.data() - line.data()), name.size());
    };
    return {lineNumber, undoubled(arguments.names[0]), undoubled(arguments.names[1]), {}};
}

// The lines of `text`. find goes by memchr; std::count's byte loop costs a few milliseconds at
// 100,000 lines.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
        ++lines;
    return lines;
}

} // namespace

ParsedScript::ParsedScript(std::string script)
    : text(std::move(script)) {
    commands.reserve(LineCount(text));
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        char* const lineStart = text.data() + start;
        std::string_view line(lineStart, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        start = end + 1;
        if (std::all_of(line.begin(), line.end(), IsBlank))
            continue;
        const bool plain = IsPlainAscii(line);
        // A name holding bytes that are not text would reach another file, or none.
        if (!plain && !BytesAreText(line))
            commands.push_back(Refused(lineNumber, NotTextRefusal));
        else if (!plain && line.find('\0') != std::string_view::npos)
            commands.push_back(Refused(
                lineNumber, QT_TRANSLATE_NOOP("SystemReason", "The line holds a NUL character.")));
        else
            commands.push_back(ParseLine(lineStart, line.size(), lineNumber));
    }
}
