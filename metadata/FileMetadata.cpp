/*
 * Decodes the records of a reply into a FileMetadata, and stamps files by size and modification
 * time. ParseReply converts each value by its tag; Number and ExifDate give 0 or an invalid date
 * for text they refuse, so such a value counts as one the file does not have.
 */
#include "metadata/FileMetadata.h"

#include "metadata/MetadataWire.h"

#include <QFile>

#include <sys/stat.h>

namespace {

int Number(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        // Tested before the multiplication, so the largest result is 100,000,000 * 10 + 9 =
        // 1,000,000,009, which fits a 32-bit int; a longer number gives 0, as does a sign or a
        // space.
        if (c < '0' || c > '9' || value > 100'000'000)
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Exif dates are wall-clock times without a zone, "YYYY:MM:DD HH:MM:SS": taken as local time.
// Read by hand: QDateTime::fromString with a format costs more than the rest of a reply.
QDateTime ExifDate(std::string_view text) {
    // Every fixed position read below lies within these 19 characters; whatever follows them is
    // ignored.
    if (text.size() < 19)
        return {};
    const auto field = [&](std::size_t at, std::size_t digits) {
        return Number(text.substr(at, digits));
    };
    for (const std::size_t at : {4, 7})
        if (text[at] != ':' && text[at] != '-')
            return {};
    if (text[10] != ' ' && text[10] != 'T')
        return {};
    if (text[13] != ':' || text[16] != ':')
        return {};
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    const QTime time(field(11, 2), field(14, 2), field(17, 2));
    // A blank date such as "0000:00:00 00:00:00" ends here, since month 0 and day 0 are not valid.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace

bool ParseReply(std::string_view body, std::uint8_t sources, FileMetadata& out) {
    out = FileMetadata();
    // Taken from the caller, not from the records that arrive, so a source that held no values
    // still counts as read.
    out.sources = sources;
    return wire::ForEachRecord(body, [&](std::uint8_t tag, std::string_view value) {
        if (tag == wire::kUnreadable) {
            out.unreadable = true;
            return;
        }
        const QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
        switch (FieldKind(tag)) {
        case FieldKind::Taken:
            out.taken = ExifDate(value);
            break;
        case FieldKind::Camera:
            out.camera = text;
            break;
        case FieldKind::Width:
            out.width = Number(value);
            break;
        case FieldKind::Height:
            out.height = Number(value);
            break;
        case FieldKind::Artist:
            out.artist = text;
            break;
        case FieldKind::Album:
            out.album = text;
            break;
        case FieldKind::Title:
            out.title = text;
            break;
        case FieldKind::Year:
            out.year = Number(value);
            break;
        case FieldKind::Track:
            out.track = Number(value);
            break;
        case FieldKind::Modified:
        case FieldKind::Date:
            break;
        }
    });
}

QDateTime FileStamp::Modified() const {
    // Cut to whole milliseconds, while stamps are compared to the nanosecond.
    return QDateTime::fromMSecsSinceEpoch(modifiedNs / 1'000'000);
}

FileStamp StampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
