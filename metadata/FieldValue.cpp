#include "metadata/FieldValue.h"

namespace {

QString Safe(QString value) {
    for (QChar& c : value)
        if (c == u'/' || c == QChar(0))
            c = u'_';
    return value;
}

FieldText Text(const QString& value, const char* missing) {
    if (value.isEmpty())
        return {{}, QString::fromUtf8(missing)};
    return {Safe(value), {}};
}

FieldText Number(int value, int digits, const char* missing) {
    if (value <= 0)
        return {{}, QString::fromUtf8(missing)};
    return {QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')), {}};
}

FieldText Date(const QDateTime& date, const QString& format, const char* missing) {
    if (!date.isValid())
        return {{}, QString::fromUtf8(missing)};
    return {Safe(date.toString(format)), {}};
}

} // namespace

QString UnreadableReason() {
    return QStringLiteral("The file's metadata cannot be read.");
}

FieldText FieldValue(const FieldSpec& field, const FileMetadata& metadata,
                     const QDateTime& modified) {
    if (field.kind == FieldKind::Modified)
        return Date(modified, field.format, "The file's modification time cannot be read.");
    if (metadata.unreadable)
        return {{}, UnreadableReason()};
    switch (field.kind) {
    case FieldKind::Taken:
        return Date(metadata.taken, field.format, "No date taken in this file.");
    case FieldKind::Date:
        return Date(metadata.taken.isValid() ? metadata.taken : modified, field.format,
                    "The file's modification time cannot be read.");
    case FieldKind::Camera:
        return Text(metadata.camera, "No camera model in this file.");
    case FieldKind::Width:
        return Number(metadata.width, 0, "No picture size in this file.");
    case FieldKind::Height:
        return Number(metadata.height, 0, "No picture size in this file.");
    case FieldKind::Artist:
        return Text(metadata.artist, "No artist in this file's tags.");
    case FieldKind::Album:
        return Text(metadata.album, "No album in this file's tags.");
    case FieldKind::Title:
        return Text(metadata.title, "No title in this file's tags.");
    case FieldKind::Year:
        return Number(metadata.year, 0, "No year in this file's tags.");
    case FieldKind::Track:
        return Number(metadata.track, field.digits, "No track number in this file's tags.");
    case FieldKind::Modified:
        break;
    }
    return {};
}
