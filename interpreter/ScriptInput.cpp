#include "interpreter/ScriptInput.h"

#include "platform/system/InChunks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Below this a script is read on one thread: a thread's start costs more than it saves.
constexpr std::size_t kLeastChunkBytes = std::size_t(1) << 20;

// The first `size` bytes of the file at `fd` into `into`, in chunks side by side for a large
// one: most of a read's time is the faults of the fresh pages it writes. The bytes read before
// the first chunk that came short (the file was cut meanwhile), or -1 with errno.
ssize_t ReadInChunks(int fd, char* into, std::size_t size) {
    const std::size_t chunks = ChunkCount(size, kLeastChunkBytes);
    std::vector<std::size_t> got(chunks, 0);
    std::vector<int> errors(chunks, 0);
    const auto startOf = [&](std::size_t chunk) { return ChunkStart(size, chunks, chunk); };
    const auto endOf = [&](std::size_t chunk) { return startOf(chunk + 1); };
    InChunks(chunks, [&](std::size_t chunk) {
        const std::size_t start = startOf(chunk);
        const std::size_t end = endOf(chunk);
        while (start + got[chunk] < end) {
            const std::size_t at = start + got[chunk];
            const ssize_t read = ::pread(fd, into + at, end - at, off_t(at));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0) {
                errors[chunk] = read < 0 ? errno : 0;
                return;
            }
            got[chunk] += std::size_t(read);
        }
    });
    std::size_t read = 0;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        if (errors[chunk] != 0) {
            errno = errors[chunk];
            return -1;
        }
        read += got[chunk];
        if (startOf(chunk) + got[chunk] < endOf(chunk))
            break;
    }
    return ssize_t(read);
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
    // Read straight into place, the size the file has in chunks, then on to its end: one byte
    // more than the file holds, so that its end is seen without a larger block.
    std::size_t capacity = std::size_t(status.st_size) + 1;
    content.bytes = NewScriptBlock(capacity);
    std::string error;
    const ssize_t first = ReadInChunks(fd, content.bytes.get(), std::size_t(status.st_size));
    if (first < 0)
        error = std::strerror(errno);
    content.size = first < 0 ? 0 : std::size_t(first);
    while (error.empty()) {
        // A file that grows while it is read is held to the same bound.
        if (content.size == capacity) {
            capacity = std::min(capacity * 2, kLargestScript + 1);
            ScriptBlock larger = NewScriptBlock(capacity);
            std::memcpy(larger.get(), content.bytes.get(), content.size);
            content.bytes = std::move(larger);
        }
        const ssize_t got = ::pread(fd, content.bytes.get() + content.size, capacity - content.size,
                                    off_t(content.size));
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
