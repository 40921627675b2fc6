#pragma once

#include "metadata/FileMetadata.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

class QProcess;

// Reads files' metadata through tolvane-meta, in the background of the event loop: requests go
// down the helper's standard input as they come, answers are taken as they arrive and handed
// on in batches. A file on which the helper crashes, or takes longer than the time-out, is
// given up as unreadable; the helper is started again for the rest. A helper that cannot be
// started at all leaves every file unreadable.
class MetadataReader : public QObject {
    Q_OBJECT

public:
    struct Result {
        QString path;
        FileMetadata metadata;
    };

    MetadataReader(QString helperProgram, std::chrono::milliseconds timeout,
                   QObject* parent = nullptr);
    ~MetadataReader() override;

    // sources: wire::Source bits.
    void Read(const QString& path, std::uint8_t sources);
    // Drops every request not answered yet; no result comes for them.
    void Cancel();
    qsizetype Pending() const { return qsizetype(m_queue.size()); }
    // Every file handed to a helper so far, restarts included.
    qint64 FilesSent() const { return m_filesSent; }

    // tolvane-meta beside the running program, as installed and as built.
    static QString DefaultHelper();

signals:
    void filesRead(const std::vector<MetadataReader::Result>& results);

private:
    struct Request {
        QString path;
        std::uint8_t sources;
    };

    void Start();
    void Send(const Request& request);
    void TakeOutput();
    void GiveUpOnFirst();
    void StopHelper();
    void ArmTimer();

    QString m_program;
    std::chrono::milliseconds m_timeout;
    QProcess* m_helper = nullptr;
    std::deque<Request> m_queue; // sent or not, in order; the first is the one being read
    std::string m_output;
    std::string m_scratch;
    QTimer m_timer;
    qint64 m_filesSent = 0;
};
