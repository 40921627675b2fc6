// tolvane-meta: reads the photo and music fields of files for the window, which starts it and
// talks to it over its standard input and output (metadata/MetadataWire.h). A metadata parser
// fed a hostile file can crash or hang; in a process of its own that costs the window one row.
//
// For tests only: TOLVANE_META_CRASH_ON and TOLVANE_META_HANG_ON name a file (by its last path
// component) on which the helper aborts or stops answering.

#include "metadata/MetadataWire.h"
#include "metadata/helper/FileFields.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool WriteAll(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += std::size_t(done);
    }
    return true;
}

void InjectFault(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const char* crashOn = std::getenv("TOLVANE_META_CRASH_ON");
    if (crashOn != nullptr && name == crashOn)
        std::abort();
    const char* hangOn = std::getenv("TOLVANE_META_HANG_ON");
    if (hangOn != nullptr && name == hangOn)
        for (;;)
            ::pause();
}

} // namespace

// Answers go out in small batches, at the latest after this many files or this long: one wake-up
// of the window a batch instead of one a file. A crash loses the answers not yet out; the window
// then asks again for the first of them alone (MetadataReader), so no file is blamed wrongly.
constexpr std::size_t kAnswersPerWrite = 32;
constexpr auto kLongestHold = std::chrono::milliseconds(20);

int main() {
    SetUpReaders();
    const bool faultsAsked =
        std::getenv("TOLVANE_META_CRASH_ON") != nullptr || std::getenv("TOLVANE_META_HANG_ON");
    std::string input;
    std::string output;
    std::size_t held = 0;
    auto lastWrite = std::chrono::steady_clock::now();
    const auto flush = [&] {
        held = 0;
        lastWrite = std::chrono::steady_clock::now();
        const bool ok = WriteAll(output);
        output.clear();
        return ok;
    };
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : 1;
        input.append(buffer, std::size_t(got));
        std::size_t used = 0;
        bool broken = false;
        while (auto frame = wire::NextFrame(std::string_view(input).substr(used), wire::kMaxRequest,
                                            broken)) {
            used += frame->consumed;
            if (frame->body.empty())
                return 2;
            const std::string path(frame->body.substr(1));
            if (faultsAsked)
                InjectFault(path);
            const std::string reply = ReadFileFields(path, std::uint8_t(frame->body[0]));
            wire::AppendU32(output, std::uint32_t(reply.size()));
            output += reply;
            if ((++held >= kAnswersPerWrite ||
                 std::chrono::steady_clock::now() - lastWrite >= kLongestHold) &&
                !flush())
                return 1;
        }
        if (broken)
            return 2;
        input.erase(0, used);
        // Every whole request read so far is answered: nothing to wait for.
        if (!output.empty() && !flush())
            return 1;
    }
}
