#pragma once

#include "interpreter/ScriptBlock.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// commands view its text, so it is never copied or moved.
class ParsedScript {
public:
    explicit ParsedScript(ScriptText script);
    explicit ParsedScript(std::string_view script); // copied
    ParsedScript(const ParsedScript&) = delete;
    ParsedScript& operator=(const ParsedScript&) = delete;

    std::size_t size() const { return commands.size(); }
    bool empty() const { return commands.empty(); }
    const ScriptCommand& operator[](std::size_t line) const { return commands[line]; }
    const ScriptCommand& front() const { return commands.front(); }
    std::vector<ScriptCommand>::const_iterator begin() const { return commands.begin(); }
    std::vector<ScriptCommand>::const_iterator end() const { return commands.end(); }

private:
    ScriptText text;
    std::vector<ScriptCommand> commands;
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
