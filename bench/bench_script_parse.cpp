// What tolvane-cmd does with a window's batch before its first rename: the script read whole,
// split into its lines, and every line matched against the batch record's step. Timed over a
// generated script of the window's form (one folder, quoted names, CR LF) at 32,767 and 100,000
// lines, against the floor of reading the same file into memory already there and splitting it
// at its line ends with memchr, in the same run. The best of several rounds is printed, with the
// ratio to the floor. Big blocks come from the system fresh in every round, so each round pays for
// the memory it touches as a tolvane-cmd that has just started does. Sizes may be given as
// arguments.

#include "interpreter/ScriptExecutor.h"
#include "interpreter/ScriptInput.h"
#include "interpreter/ScriptParser.h"
#include "journal/BatchRecord.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 15;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The names of a camera's folder renamed to a template, as the window writes them.
struct Batch {
    std::string script;
    BatchRecord record;
};

Batch MakeBatch(int lines) {
    const std::string folder = "/dev/shm/tolvane-bench/Holiday photos 2024/";
    Batch batch;
    batch.record.folderPath = folder;
    char from[64];
    char to[64];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(from, sizeof from, "IMG_20240612_%06d.jpg", i);
        std::snprintf(to, sizeof to, "Holiday 2024 - %06d.jpg", i);
        batch.script += "RENAME \"" + folder + from + "\" \"" + to + "\"\r\n";
        batch.record.steps.push_back({from, to, {}, -1});
    }
    batch.record.states.assign(batch.record.steps.size(), StepState::Planned);
    return batch;
}

// The floor: the file read whole into memory that is already there, its lines found.
std::size_t ReadAndSplit(const char* path, std::string& content) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    const ssize_t got = ::pread(fd, content.data(), content.size(), 0);
    ::close(fd);
    if (got != ssize_t(content.size()))
        return 0;
    std::size_t lines = 0;
    for (const char* at = content.data();
         const void* end = std::memchr(at, '\n', std::size_t(content.data() + content.size() - at));
         at = static_cast<const char*>(end) + 1)
        ++lines;
    return lines;
}

struct Times {
    double read = 1e9;
    double parse = 1e9;
    double match = 1e9;
    double all = 1e9;
};

void Run(int lines) {
    const Batch batch = MakeBatch(lines);
    char path[] = "/tmp/tolvane-bench-script-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 ||
        ::write(fd, batch.script.data(), batch.script.size()) != ssize_t(batch.script.size())) {
        std::fprintf(stderr, "cannot write the script\n");
        std::exit(1);
    }
    ::close(fd);
    double floor = 1e9;
    std::string floorContent(batch.script.size(), '\0');
    Times best;
    for (int round = 0; round < kRounds; ++round) {
        const Clock::time_point floorStart = Clock::now();
        if (ReadAndSplit(path, floorContent) != std::size_t(lines))
            std::exit(1);
        floor = std::min(floor, MsSince(floorStart));

        const Clock::time_point start = Clock::now();
        ScriptText script;
        if (!ReadScript(path, script).empty())
            std::exit(1);
        const double read = MsSince(start);
        const auto commands = ParseScript(std::move(script));
        const double parsed = MsSince(start);
        if (!RecordMismatch(commands, batch.record).empty()) {
            std::fprintf(stderr, "the script does not match its record\n");
            std::exit(1);
        }
        const double all = MsSince(start);
        best.read = std::min(best.read, read);
        best.parse = std::min(best.parse, parsed - read);
        best.match = std::min(best.match, all - parsed);
        best.all = std::min(best.all, all);
    }
    ::unlink(path);
    std::printf("%7d lines (%.1f MB): read %.2f ms, parse %.2f ms, match %.2f ms; "
                "all %.2f ms = %.2fx the floor of read + memchr split (%.2f ms)\n",
                lines, double(batch.script.size()) / 1e6, best.read, best.parse, best.match,
                best.all, best.all / floor, floor);
}

} // namespace

int main(int argc, char* argv[]) {
    // A fixed threshold: glibc would otherwise raise it to the largest block freed, and keep the
    // pages of one round for the next.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {32767, 100000};
    for (const int lines : sizes)
        Run(lines);
}
