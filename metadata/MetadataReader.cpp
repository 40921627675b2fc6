/*
 * Reads files through helper processes. Read hands each file to the least busy helper, which
 * queues it, writes it to the process's standard input and matches replies to its queue by order
 * alone. A bad frame, a time-out or a process that ends with files owed all lead to GiveUpOnFirst,
 * which restarts the process with a single file. Queue and sent count are brought up to date
 * before filesRead goes out, because a receiver may call Read from within it, as RowMetadata does.
 */
#include "metadata/MetadataReader.h"

#include "metadata/MetadataWire.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <string>

namespace {

// A new helper is started only for a backlog this long: a few files are read by one.
constexpr qsizetype kBacklogPerHelper = 64;

// Carries the sources asked for although nothing was read, so a receiver that compares sources, as
// RowMetadata::Take does, counts the file as answered.
FileMetadata Unreadable(std::uint8_t sources) {
    FileMetadata metadata;
    metadata.sources = sources;
    metadata.unreadable = true;
    return metadata;
}

} // namespace

// One tolvane-meta process and the requests it was given, the first the one being read; the
// first m_sent were written to it. Its timer runs while it owes an answer and starts again at
// each answer. The helper answers in batches, so when it crashes or stops answering, the first
// file owed may have been read fine: that file is asked for again, alone, in a new helper
// (solo), and only a file that fails alone is given up.
class MetadataReader::Helper {
public:
    explicit Helper(MetadataReader& owner)
        : m_owner(owner) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_owner, [this] { GiveUpOnFirst(); });
    }
    ~Helper() { Stop(); }

    qsizetype Pending() const { return qsizetype(m_queue.size()); }

    void Read(const QString& path, std::uint8_t sources) {
        m_queue.push_back({path, sources});
        if (m_process == nullptr) {
            Start(false);
            return;
        }
        SendRest();
        // The timer starts only when this is the sole request: restarting it for each new one
        // would let a steady stream of requests put off the time-out of a helper that hangs.
        if (m_queue.size() == 1)
            ArmTimer();
    }

    // The process is killed along with the queue: replies carry no path, so a late one for a
    // dropped file would be matched to a newer request. The next Read starts a fresh process.
    void Cancel() {
        m_queue.clear();
        m_sent = 0;
        Stop();
    }

private:
    struct Request {
        QString path;
        std::uint8_t sources;
    };

    void Start(bool solo) {
        m_solo = solo;
        m_sent = 0;
        m_process = new QProcess(&m_owner);
        m_process->setProgram(m_owner.m_program);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(m_process, &QProcess::readyReadStandardOutput, &m_owner,
                         [this] { TakeOutput(); });
        QObject::connect(m_process, &QProcess::finished, &m_owner, [this] {
            TakeOutput();
            if (!m_queue.empty())
                GiveUpOnFirst();
        });
        QObject::connect(m_process, &QProcess::errorOccurred, &m_owner,
                         [this](QProcess::ProcessError error) {
                             // A process that failed to start sends no finished signal, so its
                             // files are settled here; after a crash finished does follow.
                             if (error == QProcess::FailedToStart)
                                 GiveUpOnAll();
                         });
        // Half a reply from the previous process must not be joined to the first bytes of this
        // one.
        m_output.clear();
        m_process->start(QIODevice::ReadWrite);
        SendRest();
        ArmTimer();
    }

    void SendRest() {
        const std::size_t last = m_solo ? std::min<std::size_t>(1, m_queue.size()) : m_queue.size();
        for (; m_sent < last; ++m_sent)
            Send(m_queue[m_sent]);
    }

    void Send(const Request& request) {
        m_scratch.clear();
        const QByteArray path = QFile::encodeName(request.path);
        wire::AppendRequest(m_scratch, request.sources,
                            std::string_view(path.constData(), std::size_t(path.size())));
        m_process->write(m_scratch.data(), qint64(m_scratch.size()));
        ++m_owner.m_filesSent;
    }

    void ArmTimer() {
        if (m_queue.empty())
            m_timer.stop();
        else
            m_timer.start(m_owner.m_timeout);
    }

    void TakeOutput() {
        if (m_process == nullptr)
            return;
        const QByteArray bytes = m_process->readAllStandardOutput();
        m_output.append(bytes.constData(), std::size_t(bytes.size()));
        std::vector<Result> results;
        std::size_t used = 0;
        bool broken = false;
        // Each reply belongs to the front of the queue. With three files sent and two and a half
        // replies in m_output, two are popped, m_sent falls to 1 and the half stays for the next
        // call.
        while (m_sent > 0) {
            const auto frame =
                wire::NextFrame(std::string_view(m_output).substr(used), wire::kMaxReply, broken);
            if (!frame)
                break;
            used += frame->consumed;
            Result result{m_queue.front().path, {}};
            if (!ParseReply(frame->body, m_queue.front().sources, result.metadata)) {
                broken = true;
                break;
            }
            m_queue.pop_front();
            --m_sent;
            results.push_back(std::move(result));
        }
        m_output.erase(0, used);
        if (!results.empty()) {
            // An answer to a solo file ends the trial, and the files held back are written to the
            // same process.
            if (std::exchange(m_solo, false))
                SendRest();
            ArmTimer();
        }
        // An answer out of the protocol, or one past the requests, is a helper gone wrong.
        broken = broken || (m_sent == 0 && !m_output.empty());
        if (!results.empty())
            emit m_owner.filesRead(results);
        if (broken)
            GiveUpOnFirst();
    }

    // The first failure only restarts with the front file alone. Stop leaves m_solo as it was, so
    // a failure during that trial is told apart and gives the file up.
    void GiveUpOnFirst() {
        Stop();
        if (m_queue.empty())
            return;
        if (!m_solo) {
            Start(true);
            return;
        }
        Result failed{m_queue.front().path, Unreadable(m_queue.front().sources)};
        m_queue.pop_front();
        if (!m_queue.empty())
            Start(false);
        emit m_owner.filesRead({failed});
    }

    void GiveUpOnAll() {
        std::vector<Result> results;
        for (const Request& request : m_queue)
            results.push_back({request.path, Unreadable(request.sources)});
        m_queue.clear();
        Stop();
        emit m_owner.filesRead(results);
    }

    void Stop() {
        m_timer.stop();
        if (m_process == nullptr)
            return;
        // m_process is cleared and its signals cut before the kill, so the finished signal that
        // follows cannot reach GiveUpOnFirst. The object goes by deleteLater because Stop can run
        // inside one of the process's own signals.
        QProcess* process = std::exchange(m_process, nullptr);
        process->disconnect(&m_owner);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
    }

    MetadataReader& m_owner;
    QProcess* m_process = nullptr;
    std::deque<Request> m_queue;
    std::size_t m_sent = 0;
    bool m_solo = false;
    std::string m_output;
    std::string m_scratch;
    QTimer m_timer;
};

MetadataReader::MetadataReader(QString helperProgram, std::chrono::milliseconds timeout,
                               int helpers, QObject* parent)
    : QObject(parent)
    , m_program(std::move(helperProgram))
    , m_timeout(timeout)
    , m_maxHelpers(std::max(1, helpers)) {}

MetadataReader::~MetadataReader() = default;

QString MetadataReader::DefaultHelper() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString built = programFolder + QStringLiteral("/tolvane-meta");
    if (QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(programFolder +
                           QStringLiteral("/" TOLVANE_HELPER_FROM_BIN "/tolvane-meta"));
}

// With no answers in yet, files 1 to 64 go to the first helper, file 65 starts a second and file
// 129 a third. Once m_maxHelpers are there, the shortest queue takes the next file however long it
// is.
void MetadataReader::Read(const QString& path, std::uint8_t sources) {
    const auto least =
        std::min_element(m_helpers.begin(), m_helpers.end(),
                         [](const auto& a, const auto& b) { return a->Pending() < b->Pending(); });
    Helper* helper = least == m_helpers.end() ? nullptr : least->get();
    if (helper == nullptr ||
        (helper->Pending() >= kBacklogPerHelper && int(m_helpers.size()) < m_maxHelpers)) {
        m_helpers.push_back(std::make_unique<Helper>(*this));
        helper = m_helpers.back().get();
    }
    helper->Read(path, sources);
}

void MetadataReader::Cancel() {
    for (const auto& helper : m_helpers)
        helper->Cancel();
}

qsizetype MetadataReader::Pending() const {
    qsizetype pending = 0;
    for (const auto& helper : m_helpers)
        pending += helper->Pending();
    return pending;
}
