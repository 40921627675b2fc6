/*
 * Turns one field of a name template into text for one file, or into a translated sentence saying
 * why there is none. FieldValue picks the value and its sentence by the field's kind; Text, Number
 * and Date then treat an empty, non-positive or invalid value as missing and set the matching half
 * of FieldText.
 */
#include "metadata/FieldValue.h"

#include <QCoreApplication>

namespace {

QString Safe(QString value) {
    for (QChar& c : value)
        if (c == u'/' || c == QChar(0))
            c = u'_';
    return value;
}

// `missing` is the untranslated source text: QT_TRANSLATE_NOOP at the call only marks it for
// extraction, under the context that translate looks it up in here, so the two contexts must stay
// the same.
FieldText Text(const QString& value, const char* missing) {
    if (value.isEmpty())
        return {{}, QCoreApplication::translate("FieldValue", missing)};
    return {Safe(value), {}};
}

FieldText Number(int value, int digits, const char* missing) {
    if (value <= 0)
        return {{}, QCoreApplication::translate("FieldValue", missing)};
    // Pads with zeros but never cuts: with `digits` 3, 7 becomes "007" and 1234 stays "1234"; with
    // 0 there is no padding.
    return {QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')), {}};
}

FieldText Date(const QDateTime& date, const QString& format, const char* missing) {
    if (!date.isValid())
        return {{}, QCoreApplication::translate("FieldValue", missing)};
    // Cleaned after formatting, since the format itself can bring in a slash: "yyyy/MM" gives
    // "2024_03".
    return {Safe(date.toString(format)), {}};
}

} // namespace

QString UnreadableReason() {
    return QCoreApplication::translate("FieldValue", "The file's metadata cannot be read.");
}

FieldText FieldValue(const FieldSpec& field, const FileMetadata& metadata,
                     const QDateTime& modified) {
    // Settled before the unreadable check, because the modification time does not depend on the
    // metadata.
    if (field.kind == FieldKind::Modified)
        return Date(
            modified, field.format,
            QT_TRANSLATE_NOOP("FieldValue", "The file's modification time cannot be read."));
    if (metadata.unreadable)
        return {{}, UnreadableReason()};
    switch (field.kind) {
    case FieldKind::Taken:
        return Date(metadata.taken, field.format,
                    QT_TRANSLATE_NOOP("FieldValue", "No date taken in this file."));
    case FieldKind::Date:
        // A file without a valid date taken falls back on its modification time; an unreadable one
        // has already returned above and gets no fallback.
        return Date(
            metadata.taken.isValid() ? metadata.taken : modified, field.format,
            QT_TRANSLATE_NOOP("FieldValue", "The file's modification time cannot be read."));
    case FieldKind::Camera:
        return Text(metadata.camera,
                    QT_TRANSLATE_NOOP("FieldValue", "No camera model in this file."));
    case FieldKind::Width:
        return Number(metadata.width, 0,
                      QT_TRANSLATE_NOOP("FieldValue", "No picture size in this file."));
    case FieldKind::Height:
        return Number(metadata.height, 0,
                      QT_TRANSLATE_NOOP("FieldValue", "No picture size in this file."));
    case FieldKind::Artist:
        return Text(metadata.artist,
                    QT_TRANSLATE_NOOP("FieldValue", "No artist in this file's tags."));
    case FieldKind::Album:
        return Text(metadata.album,
                    QT_TRANSLATE_NOOP("FieldValue", "No album in this file's tags."));
    case FieldKind::Title:
        return Text(metadata.title,
                    QT_TRANSLATE_NOOP("FieldValue", "No title in this file's tags."));
    case FieldKind::Year:
        return Number(metadata.year, 0,
                      QT_TRANSLATE_NOOP("FieldValue", "No year in this file's tags."));
    case FieldKind::Track:
        return Number(metadata.track, field.digits,
                      QT_TRANSLATE_NOOP("FieldValue", "No track number in this file's tags."));
    case FieldKind::Modified:
        break;
    }
    return {};
}
