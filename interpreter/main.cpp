// tolvane-cmd: carries out the RENAME lines of a script written by Tolvane (or by hand), never
// replacing a file, and nothing else; undoes and recovers the window's batches from their
// records. The usage text below is the reference.
// Plain C++ without Qt, so that it starts in about a millisecond.

#include "interpreter/ScriptExecutor.h"
#include "interpreter/ScriptInput.h"
#include "interpreter/ScriptRecords.h"
#include "interpreter/StoredBatches.h"
#include "journal/JournalStore.h"
#include "platform/system/CoarseClock.h"
#include "platform/system/DescriptorHandOver.h"
#include "platform/system/FileOperations.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "progress N" lines, at most one per interval: a line per rename would cost as much as the
// rename itself, and a window repaints no faster than the screen refreshes.
class ProgressLines {
public:
    void Handled(int lines) {
        const auto now = CoarseClock::now();
        if (now - lastWritten < std::chrono::milliseconds(20))
            return;
        lastWritten = now;
        Write(lines);
    }
    static void Write(int lines) {
        std::printf("progress %d\n", lines);
        std::fflush(stdout);
    }

private:
    CoarseClock::time_point lastWritten;
};

constexpr const char* kUsage =
    "Usage: tolvane-cmd [--progress] [--record FILE | --record-socket N] [--] SCRIPT\n"
    "       tolvane-cmd --undo [FOLDER]\n"
    "       tolvane-cmd --recover [--finish] [FOLDER]\n"
    "       tolvane-cmd --help | --version\n"
    "\n"
    "Carries out the RENAME (or REN) lines of SCRIPT, never replacing a file; nothing else is\n"
    "run. The script must be a regular file of at most 64 MiB with no line over 16 KiB.\n"
    "  --progress     write \"progress N\" lines to standard output as the lines are handled\n"
    "  --recorded     the caller records the run (the window does); otherwise the run is\n"
    "                 recorded for --undo and --recover like a window's batch\n"
    "  --record FILE  carry out line N as step N of the batch record FILE (the window's),\n"
    "                 only while the file at its name is the step's file, marking progress\n"
    "                 there; a cycle stops at its first failed step and its done steps go\n"
    "                 back; a record that is not the script's batch refuses the run\n"
    "  --record-socket N  the same for the record whose descriptor comes on the local\n"
    "                 socket at descriptor N once it is written (the window's), and a go\n"
    "                 byte once it is on disk; without both, nothing is renamed\n"
    "  --undo         undo the newest renaming of FOLDER (default: the current folder) that is\n"
    "                 not undone yet, as the window's \"Undo last renaming\" does; run again\n"
    "                 for the one before it\n"
    "  --recover      roll back a renaming of FOLDER that stopped before its end (killed, power\n"
    "                 lost): every file gets its old name back\n"
    "  --finish       with --recover: finish it instead, every file to its planned name\n"
    "  --             ends the options; what follows is the script's name\n"
    "\n"
    "Exit status: 0 when every line was carried out (every file is where it should be),\n"
    "1 when a line or a file was not (each one named on standard error, or nothing to undo),\n"
    "2 when the script, the folder or the records cannot be used, or the options are wrong.\n";

// The descriptor number `text` gives; -1 when it gives none.
int DescriptorNumber(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && number >= 0 && number <= 1 << 20
               ? int(number)
               : -1;
}

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

constexpr const char* kRecordDidNotCome = "the batch record did not come";

// The record whose descriptor comes on `socket` once the window has written it, read while the
// window forces it to disk. It is matched to the script meanwhile; the first rename waits for the
// go on `socket` that follows once the record is on disk (WaitForRecordOnDisk).
OpenedRecord TakeOverRecord(int socket) {
    const OwnedDescriptor handed = TakeOverDescriptor(socket);
    OpenedRecord opened;
    if (handed.get() >= 0)
        opened = OpenRecord(("/dev/fd/" + std::to_string(handed.get())).c_str());
    else
        opened.refusal = kRecordDidNotCome;
    return opened;
}

// Empty once the record is on disk; else why nothing may be renamed.
std::string WaitForRecordOnDisk(int socket) {
    const bool onDisk = WaitForGo(socket);
    ::close(socket);
    return onDisk ? std::string() : kRecordDidNotCome;
}

int RunScriptFile(const char* scriptPath, bool progress, bool recorded, const char* recordPath,
                  int recordSocket) {
    // The window's record is read and decoded while the script is: each takes about as long.
    // Handed over on a socket, it comes once it is written, and is read and matched to the
    // script while it is forced to disk; nothing runs before the go that follows.
    std::future<OpenedRecord> record;
    if (recordPath != nullptr)
        record = std::async(std::launch::async, OpenRecord, recordPath);
    else if (recordSocket >= 0)
        record = std::async(std::launch::async, TakeOverRecord, recordSocket);
    // The whole script is read before the first rename, so a script that changes meanwhile
    // cannot change what runs.
    ScriptText script;
    if (const std::string refusal = ReadScript(scriptPath, script); !refusal.empty()) {
        std::fprintf(stderr, "tolvane-cmd: cannot read %s: %s\n", scriptPath, refusal.c_str());
        return 2;
    }
    PosixFileOperations ops;
    const ParsedScript commands = ParseScript(std::move(script));
    ProgressLines lines;
    // Run by hand, the run records itself; the window records its batches itself.
    JournalStore store;
    std::unique_ptr<ScriptRecords> records;
    if (!recorded && !record.valid()) {
        store = JournalStore::Open(PrivateDataFolder());
        if (store.ok())
            records = std::make_unique<ScriptRecords>(store);
    }
    std::function<void(int)> handled;
    if (progress)
        handled = [&](int count) { lines.Handled(count); };
    std::vector<LineFailureOf<std::string>> failures;
    if (record.valid()) {
        // Left to the process's end, which gives its memory back at once: its names given back
        // one by one, 32,767 of them, took about a millisecond before the exit.
        static OpenedRecord* const kept = new OpenedRecord(record.get());
        std::function<std::string()> go;
        if (recordSocket >= 0)
            go = [recordSocket] { return WaitForRecordOnDisk(recordSocket); };
        if (const std::string refusal =
                RunAgainstRecord(commands, *kept, ops, failures, handled, go);
            !refusal.empty()) {
            std::fprintf(stderr, "tolvane-cmd: nothing was renamed: %s.\n", refusal.c_str());
            return 2;
        }
    } else
        failures = RunScript(commands, ops, handled, records.get());
    if (progress)
        ProgressLines::Write(int(commands.size()));
    std::string report;
    for (const LineFailureOf<std::string>& failure : failures)
        report += FailureLine(failure) + '\n';
    std::fwrite(report.data(), 1, report.size(), stderr);
    return failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // A thread's heap is otherwise grown a page at a time, one system call each: about a
    // thousand of them for the names a record of 100,000 steps is decoded into. The room is
    // only reserved; a page is made where it is first written.
    ::mallopt(M_TOP_PAD, 16 << 20);
    bool progress = false;
    bool recorded = false;
    bool undo = false;
    bool recover = false;
    bool finish = false;
    const char* recordPath = nullptr;
    int recordSocket = -1;
    std::vector<const char*> operands;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (options && (argument == "--version" || argument == "-v")) {
            std::printf("tolvane-cmd %s\n", TOLVANE_VERSION);
            return 0;
        } else if (options && argument == "--progress") {
            progress = true;
        } else if (options && argument == "--recorded") {
            recorded = true;
        } else if (options && argument == "--record") {
            if (++i == argc)
                return Usage();
            recordPath = argv[i];
        } else if (options && argument == "--record-socket") {
            if (++i == argc || (recordSocket = DescriptorNumber(argv[i])) < 0)
                return Usage();
        } else if (options && argument == "--undo") {
            undo = true;
        } else if (options && argument == "--recover") {
            recover = true;
        } else if (options && argument == "--finish") {
            finish = true;
        } else if (options && argument.starts_with('-') && argument.size() > 1) {
            std::fprintf(stderr, "tolvane-cmd: unknown option %s\n", argv[i]);
            return Usage();
        } else {
            operands.push_back(argv[i]);
        }
    }
    if (undo || recover) {
        if ((undo && recover) || progress || recordPath != nullptr || recordSocket >= 0 ||
            (finish && !recover) || operands.size() > 1)
            return Usage();
        const std::string folder = operands.empty() ? "." : operands.front();
        PosixFileOperations ops;
        return undo ? UndoNewestBatch(folder, PrivateDataFolder(), ops)
                    : RecoverBatches(folder, PrivateDataFolder(), finish, ops);
    }
    if (finish || operands.size() != 1 || (recordPath != nullptr && recordSocket >= 0))
        return Usage();
    return RunScriptFile(operands.front(), progress, recorded, recordPath, recordSocket);
}
