#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a script as the interpreter reads it, its names as the system stores them. A line
// it cannot carry out keeps its number and the reason, and names no file.
struct ScriptCommand {
    int lineNumber = 0;     // from 1
    std::string sourcePath; // the first name: the file to rename, with its folder
    std::string newName;    // the second name, as given
    std::string refusal;    // why the line is not carried out; empty when it can be
};

// The RENAME or REN line (command word in any case) with its two names, quoted or not. Names are
// taken literally: no wildcards, no variables; "%%" stands for "%", as in a batch file. Any other
// command, and a line of the wrong shape, is refused.
ScriptCommand ParseScriptLine(std::string_view line, int lineNumber);

// Every line of the script that is not blank, in order. Lines end in LF or CR LF; the text is in
// the system's encoding. A line that is not text there (BytesAreText) is refused.
std::vector<ScriptCommand> ParseScript(std::string_view script);
