#include "interpreter/ScriptExecutor.h"

#include "platform/system/FileOperations.h"
#include "platform/system/NewNameCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Why the line's names cannot be renamed; empty when they can. The first name must name a file
// in a folder, not the folder itself; the second must be a bare name.
std::string_view NamesRefusal(std::string_view name, std::string_view newName) {
    if (name.empty() || name == "." || name == "..")
        return QT_TRANSLATE_NOOP("SystemReason", "The first name does not name a file.");
    return NewNameRefusal(newName);
}

// The folder the renames run in. When every line names its folder from the root, the current
// folder means nothing to the script, and each line is renamed from inside its folder by bare
// names, so the kernel walks no path for either name (a tenth of a rename on tmpfs). Otherwise
// every line is renamed from the current folder by the names it gives. The current folder is
// the one the run started in again at the end.
class RenameFolder {
public:
    RenameFolder(FileOperations& ops, const std::vector<ScriptCommand>& commands)
        : ops(ops)
        , canMove(std::all_of(commands.begin(), commands.end(),
                              [](const ScriptCommand& command) {
                                  return !command.refusal.empty() ||
                                         command.sourcePath.starts_with('/');
                              }) &&
                  ops.CurrentFolder(home) == 0) {}
    ~RenameFolder() {
        if (moved)
            ops.ChangeFolder(home);
    }
    RenameFolder(const RenameFolder&) = delete;
    RenameFolder& operator=(const RenameFolder&) = delete;

    // Whether the renames of `folder` (ending in "/") can use bare names.
    bool Enter(std::string_view folder) {
        if (!canMove)
            return false;
        if (folder != inside) {
            inside = folder;
            if (ops.ChangeFolder(inside) != 0)
                inside.clear();
            moved = moved || !inside.empty();
        }
        return !inside.empty();
    }

private:
    FileOperations& ops;
    std::string home;
    const bool canMove;
    std::string inside; // empty: in no folder of the script
    bool moved = false;
};

} // namespace

std::vector<FailedLine> RunScript(const std::vector<ScriptCommand>& commands, FileOperations& ops,
                                  const std::function<void(int handled)>& handled) {
    std::vector<FailedLine> failures;
    // Each folder is listed once, at its first line: a source that the listing does not show
    // as a possible folder then needs no lstat of its own. In a folder that could not be read
    // whole, every source is looked at.
    struct Listing {
        bool whole = false;
        std::unordered_set<std::string> possibleFolders;
    };
    std::unordered_map<std::string, Listing> listings;
    Listing* listed = nullptr;
    std::string listedFolder;
    std::string name;
    RenameFolder renameFolder(ops, commands);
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
            const bool bare = renameFolder.Enter(folder);
            if (listed == nullptr || folder != listedFolder) {
                listedFolder = folder;
                const auto [entry, first] = listings.try_emplace(listedFolder);
                listed = &entry->second;
                if (first)
                    listed->whole =
                        ops.ListPossibleFolders(listedFolder.empty() ? "." : listedFolder,
                                                listed->possibleFolders) == 0;
            }
            const bool noFolder = listed->whole && !listed->possibleFolders.contains(name);
            error = bare ? ops.RenameNoReplace(name, command.newName, noFolder)
                         : ops.RenameNoReplace(command.sourcePath, listedFolder + command.newName,
                                               noFolder);
        }
        if (!refusal.empty() || error != 0)
            failures.push_back(
                {command.lineNumber, command.sourcePath, command.newName,
                 refusal.empty() ? FileOperations::ReasonFor(error) : std::string(refusal)});
    }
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
