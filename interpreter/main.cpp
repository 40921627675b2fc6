// tolvane-cmd SCRIPT: carries out the RENAME lines of a script written by Tolvane (or by hand),
// never replacing a file, and nothing else. Exit status: 0 when every line was carried out,
// 1 when a line was not (each one reported on standard error), 2 when the script is unreadable.
// Plain C++ without Qt, so that it starts in about a millisecond.

#include "interpreter/ScriptExecutor.h"
#include "platform/system/FileOperations.h"

#include <cerrno>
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPT\n", argv[0]);
        return 2;
    }
    // The whole script is read before the first rename, so a script that changes meanwhile
    // cannot change what runs.
    std::string script;
    if (const int error = ReadWholeFile(argv[1], script); error != 0) {
        std::fprintf(stderr, "tolvane-cmd: cannot read %s: %s\n", argv[1], std::strerror(error));
        return 2;
    }
    PosixFileOperations ops;
    const std::vector<FailedLine> failures = RunScript(ParseScript(script), ops);
    std::string report;
    for (const FailedLine& failure : failures)
        report += FailureLine(failure) + '\n';
    std::fwrite(report.data(), 1, report.size(), stderr);
    return failures.empty() ? 0 : 1;
}
