#pragma once

#include "interpreter/ScriptBlock.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// One line of a script as the interpreter reads it, its names as the system stores them. A line
// it cannot carry out keeps its number and the reason, and names no file. The names are views
// into the ParsedScript that holds the line.
struct ScriptCommand {
    int lineNumber = 0;          // from 1
    std::string_view sourcePath; // the first name: the file to rename, with its folder
    std::string_view newName;    // the second name, as given
    std::string_view refusal;    // why the line is not carried out; empty when it can be
};

// A script's bytes in a block of their own: a std::string is filled with zeros before it can be
// read into, a pass over every byte of a script that is read whole.
struct ScriptText {
    ScriptBlock bytes;
    std::size_t size = 0;
};

// Every line of a script that is not blank, in order, over the script's own text: a name costs
// no allocation of its own, which at 100,000 lines is most of the time a parse takes. Its
// commands view its text, so it is never copied or moved. A script of many lines is parsed in
// chunks of at least `leastChunkBytes` on threads side by side.
class ParsedScript {
public:
    static constexpr std::size_t kLeastChunkBytes = std::size_t(256) << 10;

    explicit ParsedScript(ScriptText script, std::size_t leastChunkBytes = kLeastChunkBytes);
    explicit ParsedScript(std::string_view script, // copied
                          std::size_t leastChunkBytes = kLeastChunkBytes);
    ParsedScript(const ParsedScript&) = delete;
    ParsedScript& operator=(const ParsedScript&) = delete;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const ScriptCommand& operator[](std::size_t line) const { return commands[line]; }
    const ScriptCommand& front() const { return commands[0]; }
    const ScriptCommand* begin() const { return commands; }
    const ScriptCommand* end() const { return commands + count; }

private:
    ScriptText text;
    // A block as a script's (its pages huge where they can be), each command made in it by the
    // chunk that writes it: a command is plain bytes, given back with the block.
    static_assert(std::is_trivially_copyable_v<ScriptCommand> &&
                  std::is_trivially_destructible_v<ScriptCommand>);
    ScriptBlock room;
    ScriptCommand* commands = nullptr;
    std::size_t count = 0;
};

// A line is a RENAME or REN line (command word in any case) with its two names, quoted or not.
// Names are taken literally: no wildcards, no variables; "%%" stands for "%", as in a batch file.
// Any other command, and a line of the wrong shape, is refused. Lines end in LF or CR LF; the
// text is in the system's encoding. A line that is not text there (BytesAreText) is refused.
inline ParsedScript ParseScript(ScriptText script) {
    return ParsedScript(std::move(script));
}
inline ParsedScript ParseScript(std::string_view script) {
    return ParsedScript(script);
}
