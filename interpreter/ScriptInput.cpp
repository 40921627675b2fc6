#include "interpreter/ScriptInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTooLarge = "it is larger than 64 MiB, more than any batch needs";

// The first line longer than kLongestLine, counted from 1; 0 when there is none.
std::size_t OverlongLine(std::string_view content) {
    std::size_t line = 1;
    for (std::size_t start = 0; start <= content.size(); ++line) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        if (end - start > kLongestLine)
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

std::string ReadScript(const char* path, ScriptText& content) {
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
        return kTooLarge;
    }
    // Read straight into place, in one call for a file that does not change meanwhile; one byte
    // more than the file holds, so that its end is seen without a larger block.
    std::size_t capacity = std::size_t(status.st_size) + 1;
    content.bytes = NewScriptBlock(capacity);
    content.size = 0;
    std::string error;
    while (true) {
        // A file that grows while it is read is held to the same bound.
        if (content.size == capacity) {
            capacity = std::min(capacity * 2, kLargestScript + 1);
            ScriptBlock larger = NewScriptBlock(capacity);
            std::memcpy(larger.get(), content.bytes.get(), content.size);
            content.bytes = std::move(larger);
        }
        const ssize_t got = ::read(fd, content.bytes.get() + content.size, capacity - content.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        content.size += std::size_t(got);
        if (content.size > kLargestScript) {
            error = kTooLarge;
            break;
        }
    }
    ::close(fd);
    if (error.empty()) {
        if (const std::size_t line = OverlongLine({content.bytes.get(), content.size}); line != 0)
            error = "line " + std::to_string(line) + " is longer than 16 KiB";
    }
    return error;
}
