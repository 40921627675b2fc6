#include "interpreter/ScriptInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line longer than kLongestLine, counted from 1; 0 when there is none.
std::size_t OverlongLine(const std::string& content) {
    std::size_t line = 1;
    for (std::size_t start = 0; start <= content.size(); ++line) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        if (end - start > kLongestLine)
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

std::string ReadScript(const char* path, std::string& content) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "it is not a regular file";
    }
    if (std::size_t(status.st_size) > kLargestScript) {
        ::close(fd);
        return "it is larger than 64 MiB, more than any batch needs";
    }
    content.reserve(std::size_t(status.st_size));
    char buffer[1 << 16];
    std::string error;
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same bound.
        if (content.size() + std::size_t(got) > kLargestScript) {
            error = "it is larger than 64 MiB, more than any batch needs";
            break;
        }
        content.append(buffer, std::size_t(got));
    }
    ::close(fd);
    if (error.empty()) {
        if (const std::size_t line = OverlongLine(content); line != 0)
            error = "line " + std::to_string(line) + " is longer than 16 KiB";
    }
    return error;
}
