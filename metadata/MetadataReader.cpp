#include "metadata/MetadataReader.h"

#include "metadata/MetadataWire.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

MetadataReader::MetadataReader(QString helperProgram, std::chrono::milliseconds timeout,
                               QObject* parent)
    : QObject(parent)
    , m_program(std::move(helperProgram))
    , m_timeout(timeout) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MetadataReader::GiveUpOnFirst);
}

MetadataReader::~MetadataReader() {
    StopHelper();
}

QString MetadataReader::DefaultHelper() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvane-meta");
}

void MetadataReader::Read(const QString& path, std::uint8_t sources) {
    m_queue.push_back({path, sources});
    if (m_helper == nullptr) {
        Start();
        return;
    }
    Send(m_queue.back());
    if (m_queue.size() == 1)
        ArmTimer();
}

void MetadataReader::Cancel() {
    m_queue.clear();
    StopHelper();
}

void MetadataReader::Start() {
    m_helper = new QProcess(this);
    m_helper->setProgram(m_program);
    m_helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_helper, &QProcess::readyReadStandardOutput, this, &MetadataReader::TakeOutput);
    connect(m_helper, &QProcess::finished, this, [this] {
        TakeOutput();
        if (!m_queue.empty())
            GiveUpOnFirst();
    });
    connect(m_helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        std::vector<Result> results;
        for (const Request& request : m_queue) {
            FileMetadata unreadable;
            unreadable.sources = request.sources;
            unreadable.unreadable = true;
            results.push_back({request.path, unreadable});
        }
        m_queue.clear();
        StopHelper();
        emit filesRead(results);
    });
    m_output.clear();
    m_helper->start(QIODevice::ReadWrite);
    for (const Request& request : m_queue)
        Send(request);
    ArmTimer();
}

void MetadataReader::Send(const Request& request) {
    m_scratch.clear();
    const QByteArray path = QFile::encodeName(request.path);
    wire::AppendRequest(m_scratch, request.sources, std::string_view(path.data(), path.size()));
    m_helper->write(m_scratch.data(), qint64(m_scratch.size()));
    ++m_filesSent;
}

void MetadataReader::ArmTimer() {
    if (m_queue.empty())
        m_timer.stop();
    else
        m_timer.start(m_timeout);
}

void MetadataReader::TakeOutput() {
    if (m_helper == nullptr)
        return;
    const QByteArray bytes = m_helper->readAllStandardOutput();
    m_output.append(bytes.constData(), std::size_t(bytes.size()));
    std::vector<Result> results;
    std::size_t used = 0;
    bool broken = false;
    while (!m_queue.empty()) {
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
        results.push_back(std::move(result));
    }
    m_output.erase(0, used);
    if (!results.empty())
        ArmTimer();
    // An answer out of the protocol, or one past the requests, is a helper gone wrong.
    if (broken || (m_queue.empty() && !m_output.empty())) {
        if (!results.empty())
            emit filesRead(results);
        GiveUpOnFirst();
        return;
    }
    if (!results.empty())
        emit filesRead(results);
}

void MetadataReader::GiveUpOnFirst() {
    StopHelper();
    if (m_queue.empty())
        return;
    Result failed{m_queue.front().path, {}};
    failed.metadata.sources = m_queue.front().sources;
    failed.metadata.unreadable = true;
    m_queue.pop_front();
    if (!m_queue.empty())
        Start();
    emit filesRead({failed});
}

void MetadataReader::StopHelper() {
    m_timer.stop();
    if (m_helper == nullptr)
        return;
    QProcess* helper = std::exchange(m_helper, nullptr);
    helper->disconnect(this);
    helper->kill();
    helper->waitForFinished(1000);
    helper->deleteLater();
}
