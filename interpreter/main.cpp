// tolvane-cmd [--progress] SCRIPT: carries out the RENAME lines of a script written by Tolvane (or
// by hand), never replacing a file, and nothing else. Exit status: 0 when every line was carried
// out, 1 when a line was not (each one reported on standard error), 2 when the script is
// unreadable. With --progress, "progress N" lines on standard output tell how many lines have
// been dealt with, so a window can show the run as it goes.
// Plain C++ without Qt, so that it starts in about a millisecond.

#include "interpreter/ScriptExecutor.h"
#include "platform/system/FileOperations.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The whole file into `content`; 0 or the errno of the failure.
int ReadWholeFile(const char* path, std::string& content) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    char buffer[1 << 16];
    int error = 0;
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        content.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return error;
}

// "progress N" lines, at most one per interval: a line per rename would cost as much as the
// rename itself, and a window repaints no faster than the screen refreshes.
class ProgressLines {
public:
    void Handled(int lines) {
        const auto now = std::chrono::steady_clock::now();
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
    std::chrono::steady_clock::time_point lastWritten;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool progress = argc == 3 && std::strcmp(argv[1], "--progress") == 0;
    if (argc != 2 && !progress) {
        std::fprintf(stderr, "usage: %s [--progress] SCRIPT\n", argv[0]);
        return 2;
    }
    const char* const scriptPath = argv[argc - 1];
    // The whole script is read before the first rename, so a script that changes meanwhile
    // cannot change what runs.
    std::string script;
    if (const int error = ReadWholeFile(scriptPath, script); error != 0) {
        std::fprintf(stderr, "tolvane-cmd: cannot read %s: %s\n", scriptPath, std::strerror(error));
        return 2;
    }
    PosixFileOperations ops;
    const std::vector<ScriptCommand> commands = ParseScript(script);
    ProgressLines lines;
    const std::vector<FailedLine> failures =
        progress ? RunScript(commands, ops, [&](int handled) { lines.Handled(handled); })
                 : RunScript(commands, ops);
    if (progress)
        ProgressLines::Write(int(commands.size()));
    std::string report;
    for (const FailedLine& failure : failures)
        report += FailureLine(failure) + '\n';
    std::fwrite(report.data(), 1, report.size(), stderr);
    return failures.empty() ? 0 : 1;
}
