/*
 * Keeps what was read for each path and hands it out only while the file's stamp is unchanged.
 */
#include "metadata/MetadataCache.h"

MetadataCache::Shared MetadataCache::Find(const QString& path, const FileStamp& stamp,
                                          std::uint8_t sources) const {
    const auto found = m_entries.constFind(path);
    // All the bits asked for must be present: an entry with sources 1 does not answer a request
    // for 3.
    if (found == m_entries.cend() || !(found->stamp == stamp) ||
        (found->metadata->sources & sources) != sources)
        return nullptr;
    return found->metadata;
}

std::uint8_t MetadataCache::SourcesKnown(const QString& path, const FileStamp& stamp) const {
    const auto found = m_entries.constFind(path);
    return found == m_entries.cend() || !(found->stamp == stamp) ? 0 : found->metadata->sources;
}

MetadataCache::Shared MetadataCache::Store(const QString& path, const FileStamp& stamp,
                                           FileMetadata metadata) {
    // Nothing is merged from an earlier entry, so `metadata` must itself hold all that its sources
    // claim.
    Shared shared = std::make_shared<const FileMetadata>(std::move(metadata));
    m_entries.insert(path, {stamp, shared});
    return shared;
}
