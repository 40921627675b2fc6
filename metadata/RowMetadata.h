#pragma once

#include "metadata/MetadataCache.h"
#include "metadata/MetadataReader.h"

#include <QHash>
#include <QObject>

#include <vector>

// The metadata of the rename list's files, row by row, for the fields of a template. Nothing is
// looked at until a template first needs it (Need); then each file is found in the cache or
// queued on the reader once, and rowsRead names the rows whose reading came in.
class RowMetadata : public QObject {
    Q_OBJECT

public:
    explicit RowMetadata(MetadataReader& reader, QObject* parent = nullptr);

    // The list's files in row order. What the rows knew is looked up again; nothing is read.
    void SetFiles(std::vector<QString> paths);
    // The folder is left: readings not in yet are dropped (the cache keeps what came in).
    void CancelReading();

    // Makes every row's sources (wire::Source bits) known or on their way, and every row's
    // file stamp known; costs nothing when they already are.
    void Need(std::uint8_t sources);

    int RowCount() const { return int(m_paths.size()); }
    bool Pending(int row) const;
    int PendingCount() const { return m_pendingRows; }
    // Empty metadata for a row while it is pending or when no source was needed.
    const FileMetadata& Of(int row) const;
    const FileStamp& Stamp(int row) const { return m_stamps[std::size_t(row)]; }
    const MetadataCache& Cache() const { return m_cache; }

signals:
    void rowsRead(const std::vector<int>& rows);

private:
    void Take(const std::vector<MetadataReader::Result>& results);
    void LookUp(int row);

    MetadataReader& m_reader;
    MetadataCache m_cache;
    std::uint8_t m_sources = 0;
    bool m_stamped = false;
    std::vector<QString> m_paths;
    std::vector<FileStamp> m_stamps;
    std::vector<MetadataCache::Shared> m_metadata;
    QMultiHash<QString, int> m_rowsOfPath;
    QHash<QString, FileStamp> m_inFlight; // the stamp each file had when it was asked for
    int m_pendingRows = 0;
};
