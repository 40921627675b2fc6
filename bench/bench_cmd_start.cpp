// tolvane-cmd from its start to where its first rename would go, as the window runs it: a
// generated script of the window's form (one folder, quoted names, CR LF) with its batch record,
// which tolvane-cmd reads, decodes and matches line by line against the script. The record names
// another folder, so the run is refused right after the match, and nothing is renamed: what is
// timed is the process from its start to its exit around everything before the first rename. The
// floor, in the same run: starting and ending tolvane-cmd alone (--version) and reading the script
// and the record into fresh memory. Median of several rounds, with the ratio to the floor, on
// tmpfs (/dev/shm). Sizes may be given as arguments.

#include "bench/Median.h"
#include "journal/BatchRecord.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;
constexpr const char* kRefusal = "the batch record does not match the script: its folder is "
                                 "another one";

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Fail(const char* what) {
    std::fprintf(stderr, "bench_cmd_start: %s\n", what);
    std::exit(1);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        Fail("cannot write the batch");
    ::close(fd);
}

// tolvane-cmd with `arguments`, its standard error into `errors` (a file) or nowhere; its exit
// status.
int Run(const std::vector<std::string>& arguments, const char* errors = "/dev/null") {
    std::vector<char*> argv{const_cast<char*>(TOLVANE_CMD)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TOLVANE_CMD, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        Fail("cannot run tolvane-cmd");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole file into memory fresh from the system, as a program that has just started has it.
void ReadFresh(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0)
        Fail("cannot read the batch");
    const std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(status.st_size);
    if (::read(fd, bytes.get(), std::size_t(status.st_size)) != status.st_size)
        Fail("cannot read the batch");
    ::close(fd);
}

void RunSize(const std::string& root, int lines) {
    const std::string folder = root + "/Holiday photos 2024/";
    ::mkdir(folder.c_str(), 0700);
    BatchRecord record;
    record.folderPath = folder.substr(0, folder.size() - 1);
    record.folder = {0, 1}; // no folder's identity: the run stops right after the match
    std::string script;
    char from[64];
    char to[64];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(from, sizeof from, "IMG_%06d.jpg", i);
        std::snprintf(to, sizeof to, "Trip %04d_IMG_%06d.jpg", i + 1, i);
        script += "RENAME \"" + folder + from + "\" \"" + to + "\"\r\n";
        record.steps.push_back({from, to, {}, -1});
    }
    const std::string scriptPath = root + "/tolvane.bat";
    const std::string recordPath = root + "/record";
    const std::string errorsPath = root + "/errors";
    WriteFile(scriptPath, script);
    WriteFile(recordPath, EncodeRecord(record));

    // Once first, to see that the run gets through the match to the folder's check.
    const std::vector<std::string> batch{"--record", recordPath, scriptPath};
    if (Run(batch, errorsPath.c_str()) != 2)
        Fail("tolvane-cmd did not refuse the batch");
    char errors[512] = {};
    const int fd = ::open(errorsPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, errors, sizeof errors - 1) < 0 || !std::strstr(errors, kRefusal))
        Fail("tolvane-cmd stopped before the end of the match");
    ::close(fd);

    std::vector<double> runs;
    std::vector<double> floors;
    for (int round = 0; round < kRounds; ++round) {
        Clock::time_point start = Clock::now();
        Run({"--version"});
        ReadFresh(scriptPath);
        ReadFresh(recordPath);
        floors.push_back(MsSince(start));
        start = Clock::now();
        Run(batch);
        runs.push_back(MsSince(start));
    }
    const double run = bench::Median(runs);
    const double floor = bench::Median(floors);
    std::printf("%7d lines (%.1f MB script, %.1f MB record): %.2f ms = %.2fx the floor of start, "
                "exit and reading both (%.2f ms)\n",
                lines, double(script.size()) / 1e6, double(EncodeRecord(record).size()) / 1e6, run,
                run / floor, floor);
    ::unlink(scriptPath.c_str());
    ::unlink(recordPath.c_str());
    ::unlink(errorsPath.c_str());
    ::rmdir(folder.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    // Big blocks from the system fresh every round, as tolvane-cmd has them: glibc would
    // otherwise raise the threshold to the largest block freed and keep its pages for the next.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {32767, 100000};
    char root[] = "/dev/shm/tolvane-bench-cmd-XXXXXX";
    if (::mkdtemp(root) == nullptr)
        Fail("cannot make a folder on /dev/shm");
    for (const int lines : sizes)
        RunSize(root, lines);
    ::rmdir(root);
}
