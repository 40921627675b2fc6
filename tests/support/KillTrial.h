#pragma once

// One trial of the kill test: a batch of swaps, chains and plain renames over a folder of files
// that each hold their own name, killed (SIGKILL) at a chosen step by either method (the
// per-row executor in a child process, or tolvane-cmd running the batch's script), then
// recovered from the batch's record, rolled back or finished. Afterwards every content must be
// present once, every file at its old or its planned name, and no temporary name left.

#include "journal/JournalStore.h"
#include "journal/Recovery.h"
#include "platform/system/FileOperations.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchRecording.h"
#include "renaming/BatchScript.h"
#include "renaming/RowRenamer.h"
#include "rows/RenameListModel.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace KillTrial {

inline QString Name(int i) {
    return QStringLiteral("f%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Groups of ten: two swaps, a chain of three into a free name, three plain renames.
inline std::vector<RenameRow> Rows(int files) {
    std::vector<RenameRow> rows;
    for (int i = 0; i < files; ++i) {
        const int at = i % 10;
        QString to;
        if (at < 4)
            to = Name(at % 2 == 0 ? i + 1 : i - 1);
        else if (at < 6)
            to = Name(i + 1);
        else if (at == 6)
            to = QStringLiteral("chain%1").arg(i);
        else
            to = QStringLiteral("n%1").arg(i);
        rows.push_back({Name(i), to, {}});
    }
    return rows;
}

inline bool MakeFiles(const std::string& folder, int files) {
    for (int i = 0; i < files; ++i) {
        const std::string name = Name(i).toStdString();
        const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::write(fd, name.data(), name.size()) != ssize_t(name.size()))
            return false;
        ::close(fd);
    }
    return true;
}

// What the folder holds: name -> content.
inline std::map<std::string, std::string> Read(const std::string& folder) {
    std::map<std::string, std::string> contents;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        char buffer[64] = {};
        const int fd = ::open((folder + "/" + name).c_str(), O_RDONLY);
        const ssize_t got = fd >= 0 ? ::read(fd, buffer, sizeof buffer - 1) : -1;
        if (fd >= 0)
            ::close(fd);
        contents[name] = got >= 0 ? std::string(buffer, std::size_t(got)) : "<unreadable>";
    }
    if (dir != nullptr)
        ::closedir(dir);
    return contents;
}

// Empty when the folder is sound after the trial, else what is wrong.
inline std::string Check(const std::string& folder, const std::vector<RenameRow>& rows) {
    std::map<std::string, std::string> oldOf, newOf;
    for (const RenameRow& row : rows) {
        newOf[row.oldName.toStdString()] = row.newName.toStdString();
        oldOf[row.oldName.toStdString()] = row.oldName.toStdString();
    }
    std::map<std::string, int> seen;
    for (const auto& [name, content] : Read(folder)) {
        if (name.starts_with(".tolvane"))
            return "a file is left at the temporary name " + name;
        const auto planned = newOf.find(content);
        if (planned == newOf.end())
            return name + " holds " + content + ", no file of the batch";
        if (name != content && name != planned->second)
            return content + " is at " + name + ", neither its old nor its planned name";
        ++seen[content];
    }
    for (const RenameRow& row : rows) {
        if (seen[row.oldName.toStdString()] != 1)
            return row.oldName.toStdString() + " is present " +
                   std::to_string(seen[row.oldName.toStdString()]) + " times";
    }
    return {};
}

enum class Method { PerRow, Interpreter };

struct Outcome {
    std::string problem; // empty when sound
    bool killedMidway = false;
};

// The per-row executor in a child process, its checks behind the renames as the window runs it,
// that tells each step on a pipe; killed once it has told `killAt` steps.
inline void KillPerRow(const std::string& folder, const std::string& data,
                       const std::vector<RenameRow>& rows, int killAt) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        JournalStore store = JournalStore::Open(data);
        const FolderHandle held = FolderHandle::Open(folder);
        PosixFileOperations ops;
        RenameRowByRow(
            rows, QFile::decodeName(folder.c_str()), held, ops, store,
            [&](int step) {
                if (step == killAt)
                    (void)!::write(pipeFds[1], "k", 1);
            },
            [](const RowFailure&) {}, {}, nullptr, {}, Checks::Behind);
        (void)!::write(pipeFds[1], "k", 1);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char byte;
    (void)!::read(pipeFds[0], &byte, 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeFds[0]);
}

// The batch recorded as the window records it, its script run by tolvane-cmd, killed once the
// file of row `killAt` has left its old name.
inline void KillInterpreter(const std::string& folder, const std::string& data,
                            const std::string& scripts, const std::vector<RenameRow>& rows,
                            int killAt, const QString& interpreter) {
    const QString folderText = QFile::decodeName(folder.c_str());
    const FolderHandle held = FolderHandle::Open(folder);
    PosixFileOperations ops;
    RenameListModel list;
    list.AppendRows(std::vector<RenameRow>(rows));
    RenamePlan plan = PlanScriptBatch(list.rows(), folderText, held, ops);
    const BatchFileOutcome written = WriteBatchFile(QFile::decodeName(scripts.c_str()),
                                                    BatchFileName, list, folderText, plan, ops);
    JournalStore store = JournalStore::Open(data);
    KnowStepFiles(plan, held, ops);
    BatchRecord record{folder, held.identity(), 0, StoredSteps(plan.steps), {}, false};
    std::string error;
    {
        const auto journal = store.Begin(record, error, RecordDurability(held));
        // The window would hold its record while the run goes on; the test drops it so the
        // recovery below may take the batch on.
    }
    // Killed as soon as the file of step `killAt` has left its name: a moment in the middle of
    // the run, wherever the interpreter is then.
    const std::string program = QFile::encodeName(interpreter).toStdString();
    const std::string script = QFile::encodeName(written.scriptPath).toStdString();
    char recorded[] = "--recorded";
    char* const arguments[] = {const_cast<char*>(program.c_str()), recorded,
                               const_cast<char*>(script.c_str()), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return;
    const std::string watched = folder + "/" + Name(killAt).toStdString();
    pid_t ended = 0;
    while (::access(watched.c_str(), F_OK) == 0 &&
           (ended = ::waitpid(child, nullptr, WNOHANG)) == 0) {
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
}

// One trial in `folder` (empty, made by the caller), its records in `data`.
inline Outcome Run(Method method, const std::string& folder, const std::string& data,
                   const std::string& scripts, int files, int killAt, bool finish,
                   const QString& interpreter) {
    Outcome outcome;
    const std::vector<RenameRow> rows = Rows(files);
    if (!MakeFiles(folder, files)) {
        outcome.problem = "the files could not be made";
        return outcome;
    }
    if (method == Method::PerRow)
        KillPerRow(folder, data, rows, killAt);
    else
        KillInterpreter(folder, data, scripts, rows, killAt, interpreter);
    JournalStore store = JournalStore::Open(data);
    const FolderHandle held = FolderHandle::Open(folder);
    PosixFileOperations ops;
    for (const JournalStore::Entry& batch : store.UnfinishedOf(held.identity())) {
        outcome.killedMidway = true;
        RecoverBatch(store, batch, held.fd(), ops, finish);
    }
    outcome.problem = Check(folder, rows);
    return outcome;
}

} // namespace KillTrial
