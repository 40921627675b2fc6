#pragma once

#include "metadata/MetadataCache.h"
#include "metadata/MetadataReader.h"
#include "metadata/RowFields.h"

#include <QHash>
#include <QObject>

#include <optional>
#include <vector>

// The metadata of the rename list's files, row by row, for the fields of a template. Nothing is
// looked at until a template first needs it (Need); then each file is found in the cache or
// queued on the reader once, and rowsRead names the rows whose reading came in. A field's text
// is kept for each row once made, so a keystroke elsewhere in the template formats no date
// again.
class RowMetadata : public QObject, public RowFields {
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

    void Need(const std::vector<FieldSpec>& fields) override;
    bool Pending(int row) const override;
    const FieldText& Field(int row, std::size_t field) override;

    int RowCount() const { return int(m_paths.size()); }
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

    // The texts made so far, by field; a row's slot stays empty until its file is read.
    struct Made {
        FieldSpec field;
        std::vector<std::optional<FieldText>> texts;
    };
    std::vector<Made> m_made;
    std::vector<std::size_t> m_needed; // by the place of a field in the last Need: its Made
};
