#include "interpreter/ScriptExecutor.h"

#include "interpreter/ScriptRecords.h"

#include "platform/system/FileOperations.h"
#include "platform/system/NewNameCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace {

// Why the line's names cannot be renamed; empty when they can. The first name must name a file
// in a folder, not the folder itself; the second must be a bare name.
std::string_view NamesRefusal(std::string_view name, std::string_view newName) {
    if (name.empty() || name == "." || name == "..")
        return QT_TRANSLATE_NOOP("SystemReason", "The first name does not name a file.");
    return NewNameRefusal(newName);
}

// The folders of a script, each opened once, at its first line, by the path the script gives:
// the part before its last name as it stands, its last name never through a link. Every rename
// of its lines then goes through it by single names, so a folder renamed or replaced at that
// path during the run is never followed, and no path longer than one name reaches the system.
class HeldFolders {
public:
    // `folder` as a line gives it, ending in "/"; empty for the current folder.
    const FolderHandle& Of(std::string_view folder) {
        if (last != nullptr && folder == lastFolder)
            return *last;
        lastFolder = folder;
        const auto [entry, first] = held.try_emplace(lastFolder);
        if (first)
            entry->second = Open(lastFolder);
        last = &entry->second;
        return *last;
    }

private:
    static FolderHandle Open(std::string folder) {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (folder.empty())
            return FolderHandle::Open(".");
        const std::size_t slash = folder.rfind('/');
        if (folder == "/")
            return FolderHandle::Open(folder);
        const std::string parentPath = slash == std::string::npos ? "."
                                       : slash == 0               ? "/"
                                                                  : folder.substr(0, slash);
        const FolderHandle parent = FolderHandle::Open(parentPath);
        if (!parent.ok())
            return FolderHandle::Open(parentPath);
        return FolderHandle::OpenChild(parent.fd(), folder.substr(slash + 1));
    }

    std::unordered_map<std::string, FolderHandle> held;
    std::string lastFolder;
    const FolderHandle* last = nullptr;
};

} // namespace

namespace {

// The folder part and the name of a line's first name.
std::pair<std::string_view, std::string_view> FolderAndName(const std::string& sourcePath) {
    const std::size_t nameStart = sourcePath.rfind('/') + 1; // 0 without a folder
    return {std::string_view(sourcePath).substr(0, nameStart),
            std::string_view(sourcePath).substr(nameStart)};
}

void Record(const std::vector<ScriptCommand>& commands, HeldFolders& folders,
            ScriptRecords& records, FileOperations& ops) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& command = commands[i];
        const auto [folder, name] = FolderAndName(command.sourcePath);
        if (!command.refusal.empty() || !NamesRefusal(name, command.newName).empty())
            continue;
        const FolderHandle& held = folders.Of(folder);
        if (held.ok())
            records.Plan(held, i, std::string(name), command.newName, ops);
    }
    std::string error;
    if (!records.Begin(error))
        std::fprintf(stderr,
                     "tolvane-cmd: the run is not recorded, so it cannot be undone or "
                     "recovered later: %s\n",
                     error.c_str());
}

} // namespace

std::vector<FailedLine> RunScript(const std::vector<ScriptCommand>& commands, FileOperations& ops,
                                  const std::function<void(int handled)>& handled,
                                  ScriptRecords* records) {
    std::vector<FailedLine> failures;
    HeldFolders folders;
    if (records != nullptr)
        Record(commands, folders, *records, ops);
    std::string name;
    // A line is counted when the next one begins (the loop leaves a line at several places),
    // the last one after the loop.
    int linesHandled = 0;
    for (const ScriptCommand& command : commands) {
        if (handled && linesHandled > 0)
            handled(linesHandled);
        ++linesHandled;
        if (!command.refusal.empty()) {
            failures.push_back({command.lineNumber, {}, {}, command.refusal});
            continue;
        }
        const std::size_t nameStart = command.sourcePath.rfind('/') + 1; // 0 without a folder
        const std::string_view folder = std::string_view(command.sourcePath).substr(0, nameStart);
        name.assign(command.sourcePath, nameStart);
        const std::string_view refusal = NamesRefusal(name, command.newName);
        int error = 0;
        if (refusal.empty()) {
            const FolderHandle& held = folders.Of(folder);
            // Only a file is renamed: a folder or anything else that is not the file at the
            // name when it is looked at, right before the rename, is refused.
            error =
                held.ok() ? ops.RenameListed(held.fd(), name, command.newName, {}) : held.error();
        }
        if (!refusal.empty() || error != 0)
            failures.push_back(
                {command.lineNumber, command.sourcePath, command.newName,
                 refusal.empty() ? FileOperations::ReasonFor(error) : std::string(refusal)});
        else if (records != nullptr)
            records->Done(std::size_t(&command - commands.data()));
    }
    if (records != nullptr)
        records->End();
    if (handled)
        handled(linesHandled);
    return failures;
}

std::string FailureLine(const FailedLine& failure) {
    std::string line = "tolvane-cmd: line " + std::to_string(failure.lineNumber) + ": ";
    if (!failure.sourcePath.empty() || !failure.newName.empty())
        line += '"' + failure.sourcePath + "\" -> \"" + failure.newName + "\": ";
    return line + failure.reason;
}
