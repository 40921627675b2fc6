/*
 * Keeps each row's metadata in step with the sources the template needs. Need takes the stamps,
 * then LookUp finds each row in the cache or sends its path to the reader; Take stores what comes
 * back, fills the waiting rows of that path and announces them. m_sources only grows until
 * SetFiles, and m_inFlight keeps a path from being asked for twice at once. Field turns a row's
 * metadata into text on first use and keeps it.
 */
#include "metadata/RowMetadata.h"

#include <algorithm>

namespace {

const FileMetadata kNothing;
// A template rarely holds more fields than this; beyond it the oldest texts are dropped.
constexpr std::size_t kFieldsKept = 8;

} // namespace

RowMetadata::RowMetadata(MetadataReader& reader, QObject* parent)
    : QObject(parent)
    , m_reader(reader) {
    connect(&m_reader, &MetadataReader::filesRead, this, &RowMetadata::Take);
}

void RowMetadata::SetFiles(std::vector<QString> paths) {
    m_paths = std::move(paths);
    m_stamps.assign(m_paths.size(), FileStamp());
    m_metadata.assign(m_paths.size(), nullptr);
    m_rowsOfPath.clear();
    m_made.clear();
    m_needed.clear();
    m_stamped = false;
    m_pendingRows = 0;
    // Set to 0 first, or Need would find nothing new in the sources and return before looking up
    // the new rows.
    const std::uint8_t sources = std::exchange(m_sources, 0);
    if (sources != 0)
        Need(sources);
}

void RowMetadata::CancelReading() {
    m_reader.Cancel();
    // LookUp would otherwise take the dropped files to be on their way and not ask for them again.
    m_inFlight.clear();
}

void RowMetadata::Need(std::uint8_t sources) {
    // Stamps come before the early return, since a template of <modified> alone needs them with
    // sources 0.
    if (!m_stamped) {
        for (std::size_t row = 0; row < m_paths.size(); ++row)
            m_stamps[row] = StampOf(m_paths[row]);
        m_stamped = true;
    }
    if ((m_sources | sources) == m_sources)
        return;
    m_sources |= sources;
    if (m_rowsOfPath.isEmpty()) {
        m_rowsOfPath.reserve(qsizetype(m_paths.size()));
        for (std::size_t row = 0; row < m_paths.size(); ++row)
            m_rowsOfPath.insert(m_paths[row], int(row));
    }
    m_pendingRows = 0;
    for (std::size_t row = 0; row < m_paths.size(); ++row)
        LookUp(int(row));
}

void RowMetadata::LookUp(int row) {
    const QString& path = m_paths[std::size_t(row)];
    const FileStamp& stamp = m_stamps[std::size_t(row)];
    m_metadata[std::size_t(row)] = m_cache.Find(path, stamp, m_sources);
    if (m_metadata[std::size_t(row)] != nullptr)
        return;
    ++m_pendingRows;
    if (m_inFlight.contains(path))
        return;
    m_inFlight.insert(path, stamp);
    // The entry is read whole again, so it keeps the sources an earlier template asked for.
    m_reader.Read(path, std::uint8_t(m_sources | m_cache.SourcesKnown(path, stamp)));
}

bool RowMetadata::Pending(int row) const {
    // A row the list has and the files not (yet) waits too.
    if (std::size_t(row) >= m_paths.size())
        return true;
    return m_sources != 0 && m_metadata[std::size_t(row)] == nullptr;
}

// Seven texts kept and two fields needed make nine, over kFieldsKept, so the two oldest go before
// any place is noted in m_needed.
void RowMetadata::Need(const std::vector<FieldSpec>& fields) {
    Need(SourcesOf(fields));
    // The texts kept are found once a pass, not once a row.
    if (m_made.size() + fields.size() > kFieldsKept)
        m_made.erase(m_made.begin(),
                     m_made.begin() + std::ptrdiff_t(std::min(m_made.size(), fields.size())));
    m_needed.clear();
    for (const FieldSpec& field : fields) {
        auto made = std::find_if(m_made.begin(), m_made.end(),
                                 [&](const Made& kept) { return kept.field == field; });
        if (made == m_made.end()) {
            m_made.push_back({field, std::vector<std::optional<FieldText>>(m_paths.size())});
            made = m_made.end() - 1;
        }
        // A place, not a pointer, as a later push_back may move the elements of m_made.
        m_needed.push_back(std::size_t(made - m_made.begin()));
    }
}

// Need must have run for this template and the row must not be pending: a text made from the empty
// metadata of a waiting row would be kept.
const FieldText& RowMetadata::Field(int row, std::size_t field) {
    Made& made = m_made[m_needed[field]];
    std::optional<FieldText>& text = made.texts[std::size_t(row)];
    if (!text) {
        const FileStamp& stamp = m_stamps[std::size_t(row)];
        text = FieldValue(made.field, Of(row), stamp.valid() ? stamp.Modified() : QDateTime());
    }
    return *text;
}

const FileMetadata& RowMetadata::Of(int row) const {
    const MetadataCache::Shared& metadata = m_metadata[std::size_t(row)];
    return metadata != nullptr ? *metadata : kNothing;
}

void RowMetadata::Take(const std::vector<MetadataReader::Result>& results) {
    std::vector<int> rows;
    std::vector<QString> again;
    for (const MetadataReader::Result& result : results) {
        const auto flying = m_inFlight.constFind(result.path);
        if (flying == m_inFlight.cend())
            continue;
        // The result is stored under the stamp from when the file was asked for, so a file changed
        // since is not cached under its newer stamp.
        const FileStamp stamp = *flying;
        m_inFlight.erase(flying);
        const MetadataCache::Shared stored = m_cache.Store(result.path, stamp, result.metadata);
        for (auto row = m_rowsOfPath.constFind(result.path);
             row != m_rowsOfPath.cend() && row.key() == result.path; ++row) {
            if (m_metadata[std::size_t(*row)] != nullptr)
                continue;
            // Asked for before the template wanted more: read again for the rest.
            if ((stored->sources & m_sources) != m_sources) {
                // With audio (2) in flight and images wanted since, m_sources is 3 and the stored
                // 2 falls short, so the path is asked for again with 3.
                again.push_back(result.path);
                continue;
            }
            m_metadata[std::size_t(*row)] = stored;
            --m_pendingRows;
            rows.push_back(*row);
        }
    }
    for (const QString& path : again) {
        // Two rows of one path both put it in the list, but it is read once.
        if (m_inFlight.contains(path))
            continue;
        const FileStamp stamp = m_stamps[std::size_t(m_rowsOfPath.value(path))];
        m_inFlight.insert(path, stamp);
        m_reader.Read(path, std::uint8_t(m_sources | m_cache.SourcesKnown(path, stamp)));
    }
    if (!rows.empty())
        emit rowsRead(rows);
}
