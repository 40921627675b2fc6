// tolvane-meta: reads the photo and music fields of files for the window, which starts it and
// talks to it over its standard input and output (metadata/MetadataWire.h). A metadata parser
// fed a hostile file can crash or hang; in a process of its own that costs the window one row.
//
// For tests only: TOLVANE_META_CRASH_ON and TOLVANE_META_HANG_ON name a file (by its last path
// component) on which the helper aborts or stops answering.

#include "metadata/MetadataWire.h"
#include "metadata/helper/FileFields.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/prctl.h>
#include <thread>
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

// Answers go out in small batches from a thread of their own: at the latest after this many
// files, once every request read so far is answered, or this long after the answer before,
// also while the parser is stuck on the next file. One wake-up of the window a batch instead of
// one a file. A crash loses the answers not yet out; the window then asks again for the first
// of them alone (MetadataReader), so no file is blamed wrongly.
constexpr std::size_t kAnswersPerWrite = 32;
constexpr auto kLongestHold = std::chrono::milliseconds(20);

class AnswerWriter {
public:
    AnswerWriter()
        : m_thread([this] { Run(); }) {}
    ~AnswerWriter() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Add(const std::string& reply) {
        const std::lock_guard lock(m_mutex);
        wire::AppendU32(m_held, std::uint32_t(reply.size()));
        m_held += reply;
        if (++m_count >= kAnswersPerWrite)
            m_wake.notify_one();
    }
    // Nothing more to answer for now: out with what is held.
    void Flush() {
        {
            const std::lock_guard lock(m_mutex);
            m_now = true;
        }
        m_wake.notify_one();
    }
    bool Failed() const { return m_failed; }

private:
    void Run() {
        std::string out;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait_for(lock, kLongestHold,
                            [&] { return m_done || m_now || m_count >= kAnswersPerWrite; });
            out.swap(m_held);
            m_held.clear();
            m_count = 0;
            m_now = false;
            const bool done = m_done;
            lock.unlock();
            if (!out.empty() && !WriteAll(out))
                m_failed = true;
            out.clear();
            lock.lock();
            if (done && m_held.empty())
                return;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_held;
    std::size_t m_count = 0;
    bool m_now = false;
    bool m_done = false;
    std::atomic<bool> m_failed = false;
    std::thread m_thread;
};

int main() {
    // The window may end without closing the pipe in an orderly way (killed, or a crash): a
    // helper stuck in a parser would then live on. It goes with the window instead.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        return 0;
    SetUpReaders();
    const bool faultsAsked =
        std::getenv("TOLVANE_META_CRASH_ON") != nullptr || std::getenv("TOLVANE_META_HANG_ON");
    std::string input;
    AnswerWriter answers;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || answers.Failed())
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
            answers.Add(ReadFileFields(path, std::uint8_t(frame->body[0])));
        }
        if (broken)
            return 2;
        input.erase(0, used);
        answers.Flush();
    }
}
