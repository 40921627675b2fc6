#include "interpreter/ScriptParser.h"

#include "platform/system/TextCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <array>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view NotTextRefusal = QT_TRANSLATE_NOOP(
    "SystemReason",
    "The line is not valid text in this system's encoding, so its names cannot be used safely.");

ScriptCommand Refused(int lineNumber, std::string_view reason) {
    return {lineNumber, {}, {}, std::string(reason)};
}

// Whether `word` is `upper` in any case; a command word is plain ASCII.
bool IsWord(std::string_view word, std::string_view upper) {
    return std::equal(word.begin(), word.end(), upper.begin(), upper.end(), [](char a, char b) {
        return (a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a) == b;
    });
}

// "%%" stands for one "%"; a "%" alone is kept as it is, never expanded.
std::string UndoublePercent(std::string_view text) {
    if (text.find("%%") == std::string_view::npos)
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%')
            ++i;
    }
    return result;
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

// The lines of `text`. find goes by memchr; std::count's byte loop costs a few milliseconds at
// 100,000 lines.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
        ++lines;
    return lines;
}

} // namespace

ScriptCommand ParseScriptLine(std::string_view line, int lineNumber) {
    if (line.find('\0') != std::string_view::npos)
        return Refused(lineNumber,
                       QT_TRANSLATE_NOOP("SystemReason", "The line holds a NUL character."));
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
    return {
        lineNumber, UndoublePercent(arguments.names[0]), UndoublePercent(arguments.names[1]), {}};
}

std::vector<ScriptCommand> ParseScript(std::string_view script) {
    std::vector<ScriptCommand> commands;
    commands.reserve(LineCount(script));
    int lineNumber = 0;
    for (std::size_t start = 0; start < script.size();) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        ++lineNumber;
        std::string_view line = script.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        start = end + 1;
        if (std::all_of(line.begin(), line.end(), IsBlank))
            continue;
        // A name holding bytes that are not text would reach another file, or none.
        if (!BytesAreText(line))
            commands.push_back(Refused(lineNumber, NotTextRefusal));
        else
            commands.push_back(ParseScriptLine(line, lineNumber));
    }
    return commands;
}
