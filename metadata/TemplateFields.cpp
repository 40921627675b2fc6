/*
 * Splits a rename template into stretches of text and fields, held as positions in the template.
 * ParseTemplateFields pairs each "<" with the next ">" and FieldOf decides whether what lies
 * between is a field; whatever it turns down stays text, so a mistyped field is no error. SourceOf
 * tells where a field's value is read from.
 */
#include "metadata/TemplateFields.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct NamedField {
    QStringView name;
    FieldKind kind;
};

constexpr std::array<NamedField, 11> kFields{{
    {u"taken", FieldKind::Taken},
    {u"modified", FieldKind::Modified},
    {u"date", FieldKind::Date},
    {u"camera", FieldKind::Camera},
    {u"width", FieldKind::Width},
    {u"height", FieldKind::Height},
    {u"artist", FieldKind::Artist},
    {u"album", FieldKind::Album},
    {u"title", FieldKind::Title},
    {u"year", FieldKind::Year},
    {u"track", FieldKind::Track},
}};

bool IsDate(FieldKind kind) {
    return kind == FieldKind::Taken || kind == FieldKind::Modified || kind == FieldKind::Date;
}

// A longer name added to kFields needs this raised, or FieldOf turns it away before comparing.
constexpr qsizetype kLongestName = 8; // "modified"

std::optional<FieldSpec> FieldOf(QStringView inside) {
    // Only the name's room is searched: a "<" that starts no field costs the same whatever
    // follows it.
    const qsizetype colon = inside.first(std::min(inside.size(), kLongestName + 1)).indexOf(u':');
    // "modified:yy" has its colon at index 8, the last of the nine characters searched; without a
    // colon there, more than eight characters cannot be a name.
    if (colon < 0 && inside.size() > kLongestName)
        return std::nullopt;
    const QStringView name = colon < 0 ? inside : inside.first(colon);
    const auto named = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const NamedField& field) { return field.name == name; });
    if (named == kFields.end())
        return std::nullopt;
    FieldSpec spec{named->kind, {}, 0};
    if (IsDate(spec.kind)) {
        const QStringView format = colon < 0 ? QStringView() : inside.sliced(colon + 1);
        // An empty format counts as none: <taken:> equals <taken>.
        spec.format = format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format.toString();
        return spec;
    }
    if (colon < 0)
        return spec;
    const QStringView digits = inside.sliced(colon + 1);
    // Apart from the dates only track takes a suffix, and of one digit: <camera:2>, <track:> and
    // <track:10> stay text.
    if (spec.kind != FieldKind::Track || digits.isEmpty() || digits.size() > 1)
        return std::nullopt;
    if (digits[0] < u'1' || digits[0].unicode() > u'0' + kMaxTrackDigits)
        return std::nullopt;
    spec.digits = digits[0].unicode() - u'0';
    return spec;
}

void AddText(std::vector<TemplatePart>& parts, qsizetype position, qsizetype length) {
    // Two fields side by side leave no text between them, and no part is made for it.
    if (length == 0)
        return;
    if (!parts.empty() && !parts.back().isField) {
        parts.back().length += length;
        return;
    }
    parts.push_back({false, position, length, {}});
}

} // namespace

FieldSource SourceOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Modified:
        return FieldSource::FileStatus;
    case FieldKind::Taken:
    // Date needs the image because the date taken comes before the modification time.
    case FieldKind::Date:
    case FieldKind::Camera:
    case FieldKind::Width:
    case FieldKind::Height:
        return FieldSource::Image;
    default:
        // A kind added without a case of its own is taken for an audio one.
        return FieldSource::Audio;
    }
}

// In "a<<taken>b" the "<" at 1 is turned down and textStart stays 0; the one at 2 makes a field
// with the ">" at 8. That gives text of length 2 from 0, a field of length 7 from 2, and text of
// length 1 from 9.
std::vector<TemplatePart> ParseTemplateFields(QStringView templateText) {
    std::vector<TemplatePart> parts;
    qsizetype textStart = 0;
    qsizetype position = 0;
    qsizetype close = -1;
    while ((position = templateText.indexOf(u'<', position)) >= 0) {
        // Every "<" before the same ">" shares it: found once, so a run of "<" costs no
        // search each.
        if (close <= position)
            close = templateText.indexOf(u'>', position + 1);
        if (close < 0)
            break;
        // "<<taken>": the first "<" is text and the field starts at the second.
        const std::optional<FieldSpec> field =
            FieldOf(templateText.sliced(position + 1, close - position - 1));
        if (!field) {
            ++position;
            continue;
        }
        AddText(parts, textStart, position - textStart);
        parts.push_back({true, position, close + 1 - position, *field});
        position = textStart = close + 1;
    }
    AddText(parts, textStart, templateText.size() - textStart);
    return parts;
}

bool HoldsFields(const std::vector<TemplatePart>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [](const TemplatePart& part) { return part.isField; });
}

// The names are written out by hand, so a field added to kFields needs its mention here too.
QString FieldNames() {
    return QCoreApplication::translate(
        "TemplateFields",
        "# a digit of the counter, * the old name without its extension\n"
        "<taken> date taken (photos), <modified> date modified,\n"
        "<date> date taken, else modified; a date format may follow: <taken:yyyyMMdd_HHmmss>\n"
        "<camera> camera model, <width> and <height> in pixels\n"
        "<artist> <album> <title> <year> <track>, <track:2> padded to 2 digits (music tags)");
}
