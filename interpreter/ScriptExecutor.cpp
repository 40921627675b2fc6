#include "interpreter/ScriptExecutor.h"

#include "interpreter/ScriptRecords.h"
#include "journal/JournalStore.h"
#include "journal/StepWalk.h"

#include "platform/system/FileOperations.h"
#include "platform/system/InChunks.h"
#include "platform/system/NewNameCheck.h"
#include "platform/system/TranslatableText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// Below this many lines a script is matched to its record on one thread: a thread's start costs
// more.
constexpr std::size_t kLeastLinesPerChunk = 4096;

// The folder part and the name of a line's first name. memrchr: rfind's byte loop was a good
// part of matching a script against its record.
std::pair<std::string_view, std::string_view> FolderAndName(std::string_view sourcePath) {
    if (sourcePath.empty())
        return {};
    const void* const slash = ::memrchr(sourcePath.data(), '/', sourcePath.size());
    const std::size_t nameStart = // 0 without a folder
        slash == nullptr ? 0 : std::size_t(static_cast<const char*>(slash) - sourcePath.data()) + 1;
    return {sourcePath.substr(0, nameStart), sourcePath.substr(nameStart)};
}

void Record(const ParsedScript& commands, HeldFolders& folders, ScriptRecords& records,
            FileOperations& ops) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& command = commands[i];
        const auto [folder, name] = FolderAndName(command.sourcePath);
        if (!command.refusal.empty() || !NamesRefusal(name, command.newName).empty())
            continue;
        const FolderHandle& held = folders.Of(folder);
        if (held.ok())
            records.Plan(held, i, std::string(name), std::string(command.newName), ops);
    }
    std::string error;
    if (!records.Begin(error))
        std::fprintf(stderr,
                     "tolvane-cmd: the run is not recorded, so it cannot be undone or "
                     "recovered later: %s\n",
                     error.c_str());
}

} // namespace

std::vector<LineFailureOf<std::string>> RunScript(const ParsedScript& commands, FileOperations& ops,
                                                  const std::function<void(int handled)>& handled,
                                                  ScriptRecords* records) {
    std::vector<LineFailureOf<std::string>> failures;
    HeldFolders folders;
    if (records != nullptr)
        Record(commands, folders, *records, ops);
    std::string name;
    std::string newName;
    // A line is counted when the next one begins (the loop leaves a line at several places),
    // the last one after the loop.
    int linesHandled = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& command = commands[i];
        if (handled && linesHandled > 0)
            handled(linesHandled);
        ++linesHandled;
        if (!command.refusal.empty()) {
            failures.push_back({command.lineNumber, {}, {}, std::string(command.refusal)});
            continue;
        }
        const auto [folder, fileName] = FolderAndName(command.sourcePath);
        name.assign(fileName);
        newName.assign(command.newName);
        const std::string_view refusal = NamesRefusal(name, newName);
        int error = 0;
        if (refusal.empty()) {
            const FolderHandle& held = folders.Of(folder);
            // Only a file is renamed: a folder or anything else that is not the file at the
            // name when it is looked at, right before the rename, is refused.
            error = held.ok() ? ops.RenameListed(held.fd(), name, newName, {}) : held.error();
        }
        if (!refusal.empty() || error != 0)
            failures.push_back(
                {command.lineNumber, std::string(command.sourcePath), newName,
                 refusal.empty() ? FileOperations::ReasonFor(error) : std::string(refusal)});
        else if (records != nullptr)
            records->Done(i);
    }
    if (records != nullptr)
        records->End();
    if (handled)
        handled(linesHandled);
    return failures;
}

std::string RecordMismatch(const ParsedScript& commands, const BatchRecord& record) {
    if (commands.size() != record.steps.size())
        return "the script has " + std::to_string(commands.size()) + " lines and the record " +
               std::to_string(record.steps.size()) + " steps";
    const std::string_view firstFolder =
        commands.empty() ? std::string_view() : FolderAndName(commands.front().sourcePath).first;
    const auto same = [&](std::size_t i) {
        const ScriptCommand& command = commands[i];
        const JournalStep& step = record.steps[i];
        // The line's first name is the first line's folder and the step's name, which holds no
        // "/": then that folder ends where the line's last "/" stands. The search for each
        // line's last "/" cost a sixth of the match.
        const std::string_view path = command.sourcePath;
        return command.refusal.empty() && path.size() == firstFolder.size() + step.from.size() &&
               path.starts_with(firstFolder) && path.ends_with(step.from) &&
               step.from.find('/') == std::string::npos && command.newName == step.to;
    };
    // Matched in chunks side by side; the first line that differs is the one reported.
    const std::size_t chunks = ChunkCount(commands.size(), kLeastLinesPerChunk);
    std::vector<std::size_t> firstDiffering(chunks, commands.size());
    InChunks(chunks, [&](std::size_t chunk) {
        const std::size_t end = ChunkStart(commands.size(), chunks, chunk + 1);
        for (std::size_t i = ChunkStart(commands.size(), chunks, chunk); i < end; ++i) {
            if (!same(i)) {
                firstDiffering[chunk] = i;
                return;
            }
        }
    });
    if (const std::size_t i = *std::min_element(firstDiffering.begin(), firstDiffering.end());
        i < commands.size())
        return "line " + std::to_string(commands[i].lineNumber) + " is not the record's step " +
               std::to_string(i + 1);
    if (record.AnyDone() || record.ended)
        return "the record's batch has already run";
    return {};
}

OpenedRecord OpenRecord(const char* recordPath) {
    OpenedRecord opened;
    opened.fd = OwnedDescriptor(::open(recordPath, O_RDWR | O_APPEND | O_CLOEXEC));
    const int fd = opened.fd.get();
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !ReadRecord(fd, opened.record)) {
        opened.fd = OwnedDescriptor();
        opened.refusal = "the batch record cannot be read";
    }
    return opened;
}

std::string RunAgainstRecord(const ParsedScript& commands, OpenedRecord& opened,
                             FileOperations& ops, std::vector<LineFailureOf<std::string>>& failures,
                             const std::function<void(int handled)>& handled,
                             const std::function<std::string()>& go) {
    if (!opened.refusal.empty())
        return opened.refusal;
    const BatchRecord& record = opened.record;
    if (std::string mismatch = RecordMismatch(commands, record); !mismatch.empty())
        return "the batch record does not match the script: " + mismatch;
    HeldFolders folders;
    const FolderHandle& held = folders.Of(
        commands.empty() ? std::string_view() : FolderAndName(commands.front().sourcePath).first);
    if (!commands.empty() && !held.ok())
        return "the folder cannot be opened: " + FileOperations::ReasonFor(held.error());
    if (!commands.empty() && held.identity() != record.folder)
        return "the batch record does not match the script: its folder is another one";
    if (go)
        if (std::string refusal = go(); !refusal.empty())
            return refusal;
    // The marks go to the window's record as durably as the window wrote it.
    BatchJournal journal(-1, opened.fd.release(), {}, 0, RecordDurability(held));
    int lines = 0;
    // The system's calls allow the checks of the renames on a second thread, behind them.
    const std::vector<StepRefusal> refusals = CarryOn(
        held.fd(), record.steps, std::vector<bool>(record.steps.size(), false), ops,
        [&](std::size_t step, StepState state) {
            // A name given its own name again moved nothing: nothing to undo.
            if (record.steps[step].from != record.steps[step].to)
                journal.Mark(step, state);
            if (handled && state == StepState::Done)
                handled(++lines);
        },
        Checks::Behind);
    for (const StepRefusal& refusal : refusals) {
        const ScriptCommand& command = commands[refusal.step];
        std::string reason = FileOperations::ReasonFor(refusal.error);
        if (!refusal.stranded.empty())
            reason += " Its cycle could not be put back whole.";
        failures.push_back({command.lineNumber, std::string(command.sourcePath),
                            std::string(command.newName), reason});
    }
    return {};
}

std::string FailureLine(const LineFailureOf<std::string>& failure) {
    std::string line = "tolvane-cmd: line " + std::to_string(failure.lineNumber) + ": ";
    if (!failure.sourcePath.empty() || !failure.newName.empty())
        line += '"' + failure.sourcePath + "\" -> \"" + failure.newName + "\": ";
    return line + failure.reason;
}
