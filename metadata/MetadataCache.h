#pragma once

#include "metadata/FileMetadata.h"

#include <QHash>
#include <QString>

#include <memory>

// What was read of each file, by path, kept while its size and modification time stay the
// same: a second preview of a folder, another template, or a return to the folder reads
// nothing again.
class MetadataCache {
public:
    using Shared = std::shared_ptr<const FileMetadata>;

    // The entry for the file as it stands, if it holds every source asked for.
    Shared Find(const QString& path, const FileStamp& stamp, std::uint8_t sources) const;
    // The sources already read for the file as it stands (0 for none), so a reading can ask for
    // them again together with the new ones and the entry stays whole.
    std::uint8_t SourcesKnown(const QString& path, const FileStamp& stamp) const;
    Shared Store(const QString& path, const FileStamp& stamp, FileMetadata metadata);
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry {
        FileStamp stamp;
        Shared metadata;
    };
    QHash<QString, Entry> m_entries;
};
