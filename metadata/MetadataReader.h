#pragma once

#include "metadata/FileMetadata.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

// Reads files' metadata through tolvane-meta, in the background of the event loop: requests go
// down a helper's standard input as they come, answers are taken as they arrive and handed on
// in batches. A big batch is shared among a few helpers, since the parsers' work, not the
// disk, bounds a folder of photos. A file on which a helper crashes, or takes longer than the
// time-out, is given up as unreadable; that helper is started again for the rest of its files.
// A helper that cannot be started at all leaves its files unreadable.
class MetadataReader : public QObject {
    Q_OBJECT

public:
    struct Result {
        QString path;
        FileMetadata metadata;
    };

    // helpers: at most this many processes at once (at least one).
    MetadataReader(QString helperProgram, std::chrono::milliseconds timeout, int helpers = 4,
                   QObject* parent = nullptr);
    ~MetadataReader() override;

    // sources: wire::Source bits. Results come in each helper's order, not the requests'.
    void Read(const QString& path, std::uint8_t sources);
    // Drops every request not answered yet; no result comes for them.
    void Cancel();
    qsizetype Pending() const;
    // Every file handed to a helper so far, restarts included.
    qint64 FilesSent() const { return m_filesSent; }

    // tolvane-meta beside the running program as built, in the package's libexec folder as
    // installed.
    static QString DefaultHelper();

signals:
    void filesRead(const std::vector<MetadataReader::Result>& results);

private:
    class Helper;
    friend class Helper;

    QString m_program;
    std::chrono::milliseconds m_timeout;
    int m_maxHelpers;
    std::vector<std::unique_ptr<Helper>> m_helpers;
    qint64 m_filesSent = 0;
};
