#include "interpreter/ScriptParser.h"

#include "platform/system/InChunks.h"
#include "platform/system/TextCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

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

// The first byte from `at` on that keeps a line from being plain ASCII without NUL (a byte of
// 0x80 or more, or NUL), or the end. Over the whole script once, 32 bytes a step: line by line,
// eight at a time, this check was the largest part of a parse.
std::size_t NextUnplain(std::string_view text, std::size_t at) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    // A high bit set, or one that (bytes - ones) & ~bytes sets only where a byte is zero.
    const auto flagged = [&](std::size_t from) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + from, 8);
        return (bytes | ((bytes - ones) & ~bytes)) & highs;
    };
    for (; at + 32 <= text.size(); at += 32) {
        if ((flagged(at) | flagged(at + 8) | flagged(at + 16) | flagged(at + 24)) != 0)
            break;
    }
    for (; at + 8 <= text.size() && flagged(at) == 0; at += 8) {
    }
    for (; at < text.size(); ++at) {
        if (text[at] == '\0' || static_cast<unsigned char>(text[at]) >= 0x80)
            return at;
    }
    return at;
}

// Where `c` next stands from `at` on, or the end.
std::size_t Next(std::string_view text, char c, std::size_t at) {
    const std::size_t found = text.find(c, at);
    return found == std::string_view::npos ? text.size() : found;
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

// Whether `upper`, a word of capital letters, stands at `at` in any case as a word of its own: a
// blank or the end follows. A letter differs from its lower case in the bit 0x20 alone, and no
// other byte equals a capital letter without that bit.
bool IsWordAt(std::string_view line, std::size_t at, std::string_view upper) {
    const std::size_t end = at + upper.size();
    if (line.size() < end || (end < line.size() && !IsBlank(line[end])))
        return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if ((line[at + i] & ~0x20) != upper[i])
            return false;
    }
    return true;
}

// A line that is text and holds no NUL, its command word at `at`; with `percent`, its names are
// undoubled in place.
ScriptCommand ParseLine(char* start, std::size_t size, std::size_t at, int lineNumber,
                        bool percent) {
    const std::string_view line(start, size);
    const std::size_t wordEnd = IsWordAt(line, at, "RENAME") ? at + 6
                                : IsWordAt(line, at, "REN")  ? at + 3
                                                             : 0;
    if (wordEnd == 0)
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
    if (!percent)
        return {lineNumber, arguments.names[0], arguments.names[1], {}};
    const auto undoubled = [&](std::string_view name) {
        return UndoublePercent(start + (name.data() - line.data()), name.size());
    };
    return {lineNumber, undoubled(arguments.names[0]), undoubled(arguments.names[1]), {}};
}

// The line ends in `text`. find goes by memchr; std::count's byte loop, or a count eight bytes
// at a time without the popcount instruction, costs a few milliseconds at 100,000 lines.
std::size_t LineEnds(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
        ++count;
    return count;
}

// The commands of the lines from `from` to `to` of `bytes` (`to` ends a line or the text), in
// order into `out`, the first line numbered `lineNumber` + 1; how many. The searches ahead stop
// at `to`, so that chunks parsed side by side never read each other's lines.
std::size_t ParseLines(char* bytes, std::size_t from, std::size_t to, int lineNumber,
                       ScriptCommand* out) {
    const std::string_view all(bytes, to);
    ScriptCommand* const first = out;
    // Where the next byte stands that the plain path cannot take, and the next "%": a line
    // before them needs neither the full text check nor undoubling.
    std::size_t unplain = NextUnplain(all, from);
    std::size_t percent = Next(all, '%', from);
    for (std::size_t start = from; start < all.size();) {
        const std::size_t end = Next(all, '\n', start);
        ++lineNumber;
        const std::size_t lineStart = start;
        std::size_t lineEnd = end;
        if (lineEnd > lineStart && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        start = end + 1;
        std::size_t word = lineStart;
        while (word < lineEnd && IsBlank(bytes[word]))
            ++word;
        if (word == lineEnd)
            continue;
        const std::string_view line(bytes + lineStart, lineEnd - lineStart);
        if (unplain < lineStart)
            unplain = NextUnplain(all, lineStart);
        // A name holding bytes that are not text would reach another file, or none.
        if (unplain < lineEnd && !BytesAreText(line)) {
            new (out++) ScriptCommand(Refused(lineNumber, NotTextRefusal));
            continue;
        }
        if (unplain < lineEnd && line.find('\0') != std::string_view::npos) {
            new (out++) ScriptCommand(Refused(
                lineNumber, QT_TRANSLATE_NOOP("SystemReason", "The line holds a NUL character.")));
            continue;
        }
        if (percent < lineStart)
            percent = Next(all, '%', lineStart);
        new (out++) ScriptCommand(ParseLine(bytes + lineStart, line.size(), word - lineStart,
                                            lineNumber, percent < lineEnd));
    }
    return std::size_t(out - first);
}

ScriptText Copied(std::string_view script) {
    ScriptText text{NewScriptBlock(script.size()), script.size()};
    std::copy(script.begin(), script.end(), text.bytes.get());
    return text;
}

} // namespace

ParsedScript::ParsedScript(std::string_view script, std::size_t leastChunkBytes)
    : ParsedScript(Copied(script), leastChunkBytes) {}

ParsedScript::ParsedScript(ScriptText script, std::size_t leastChunkBytes)
    : text(std::move(script)) {
    char* const bytes = text.bytes.get();
    const std::string_view all(bytes, text.size);
    // Lines are parsed in chunks side by side, each cut right after a line end; a chunk knows
    // the number of its first line from the line ends before it.
    const std::size_t chunks = ChunkCount(all.size(), std::max<std::size_t>(leastChunkBytes, 1));
    std::vector<std::size_t> cuts(chunks + 1, all.size());
    cuts[0] = 0;
    for (std::size_t chunk = 1; chunk < chunks; ++chunk) {
        const std::size_t from = std::max(cuts[chunk - 1], ChunkStart(all.size(), chunks, chunk));
        cuts[chunk] = std::min(Next(all, '\n', from) + 1, all.size());
    }
    std::vector<std::size_t> linesBefore(chunks + 1, 0);
    InChunks(chunks, [&](std::size_t chunk) {
        linesBefore[chunk + 1] = LineEnds(all.substr(cuts[chunk], cuts[chunk + 1] - cuts[chunk]));
    });
    for (std::size_t chunk = 0; chunk < chunks; ++chunk)
        linesBefore[chunk + 1] += linesBefore[chunk];
    // Room for a command a line, which each chunk fills from the slot of its first line on: a
    // vector sized first would have been written once more before the parse, on one thread.
    // The slots of blank lines are closed up after.
    room = NewScriptBlock((linesBefore[chunks] + 1) * sizeof(ScriptCommand));
    commands = reinterpret_cast<ScriptCommand*>(room.get());
    std::vector<std::size_t> parsed(chunks, 0);
    InChunks(chunks, [&](std::size_t chunk) {
        parsed[chunk] = ParseLines(bytes, cuts[chunk], cuts[chunk + 1], int(linesBefore[chunk]),
                                   commands + linesBefore[chunk]);
    });
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        if (count != linesBefore[chunk])
            std::memmove(commands + count, commands + linesBefore[chunk],
                         parsed[chunk] * sizeof(ScriptCommand));
        count += parsed[chunk];
    }
}
