/*
 * Parses a rename template once into pieces and then writes those pieces out for each name. The
 * constructor settles one counter width for the whole template, then cuts the text between fields
 * into counters, stems and literals. Pieces hold positions into m_text rather than copies, so
 * m_text has to stay as it was parsed. AppendFormatted changes no member, which lets one parsed
 * template serve many rows.
 */
#include "preview/NameTemplate.h"

#include <algorithm>

namespace {

constexpr qsizetype kWidestCounter = 4;
constexpr qsizetype kDigitRoom = 24; // more than any 64-bit counter needs

} // namespace

NameTemplate::NameTemplate(const QString& templateText, bool withFields)
    : m_text(templateText) {
    const std::vector<TemplatePart> parts =
        withFields ? ParseTemplateFields(m_text)
                   : std::vector<TemplatePart>{{false, 0, m_text.size(), {}}};
    QString run;
    // The width is settled over all text parts before any is cut: "##_#" gives 2, so its lone "#"
    // stays literal. The loop ends at the first width found, leaving run with that many "#" for
    // AddText.
    for (qsizetype width = kWidestCounter; width >= 1 && m_counterWidth == 0; --width) {
        run = QString(width, u'#');
        for (const TemplatePart& part : parts)
            if (!part.isField &&
                QStringView(m_text).sliced(part.position, part.length).contains(run))
                m_counterWidth = width;
    }
    for (const TemplatePart& part : parts) {
        if (!part.isField) {
            AddText(part.position, part.length, run);
            continue;
        }
        // For a field, position is the index into m_fields and so into fieldValues, not a place in
        // m_text.
        m_pieces.push_back({PieceKind::Field, qsizetype(m_fields.size()), 0});
        m_fields.push_back(part.field);
    }
}

// Text between fields: counters where the widest run stands, stems in the rest.
void NameTemplate::AddText(qsizetype position, qsizetype length, QStringView run) {
    // Cut at the part's end but not at its start, so a search cannot run into the next field and
    // found is still a position in m_text.
    const QStringView text = QStringView(m_text).first(position + length);
    if (m_counterWidth > 0) {
        // Resuming after the whole run keeps counters from overlapping: with width 2, "###" gives
        // a counter at 0 and a literal "#".
        for (qsizetype found = text.indexOf(run, position); found >= 0;
             found = text.indexOf(run, found + m_counterWidth)) {
            AddLiteralWithStems(position, found - position);
            m_pieces.push_back({PieceKind::Counter, found, m_counterWidth});
            ++m_counterCount;
            position = found + m_counterWidth;
        }
    }
    AddLiteralWithStems(position, text.size() - position);
}

void NameTemplate::AddLiteralWithStems(qsizetype position, qsizetype length) {
    const qsizetype end = position + length;
    while (position < end) {
        // A star past this stretch belongs to a later piece, so it counts as none. "a*b" gives
        // literal "a", a stem, literal "b".
        qsizetype star = m_text.indexOf(u'*', position);
        if (star < 0 || star >= end)
            star = end;
        if (star > position) {
            m_pieces.push_back({PieceKind::Literal, position, star - position});
            m_literalLength += star - position;
        }
        if (star < end) {
            m_pieces.push_back({PieceKind::Stem, star, 1});
            ++m_stemCount;
        }
        position = star + 1;
    }
}

void NameTemplate::AppendFormatted(int startNumber, int nOutIndex, QStringView strFileName,
                                   QString& out, std::span<const QString> fieldValues,
                                   qsizetype longest) const {
    // Widened so that the largest start number plus the largest row index cannot overflow.
    const qint64 counter = qint64(startNumber) + nOutIndex;
    Q_ASSERT(counter >= 0);
    // Written from the right end of the buffer, so the digits end up in reading order.
    char16_t digits[kDigitRoom];
    qsizetype first = kDigitRoom;
    if (m_counterCount > 0) {
        qint64 rest = counter;
        // The body runs at least once, so a counter of 0 still yields a digit. With width 3, 7
        // becomes "007" and 1234 stays whole.
        do {
            digits[--first] = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        while (kDigitRoom - first < m_counterWidth)
            digits[--first] = u'0';
    }
    const QStringView counterText(digits + first, kDigitRoom - first);
    const auto textOf = [&](const Piece& piece) {
        switch (piece.kind) {
        case PieceKind::Counter:
            return counterText;
        case PieceKind::Stem:
            return strFileName;
        case PieceKind::Field:
            // A field with no value given is written as empty text.
            return std::size_t(piece.position) < fieldValues.size()
                       ? QStringView(fieldValues[std::size_t(piece.position)])
                       : QStringView();
        case PieceKind::Literal:
            break;
        }
        return QStringView(m_text).sliced(piece.position, piece.length);
    };
    qsizetype whole =
        m_literalLength + m_counterCount * counterText.size() + m_stemCount * strFileName.size();
    for (const QString& value : fieldValues)
        whole += value.size();
    // The extra unit lets a result of exactly longest units fit: with longest 10 and 3 units in
    // out, room is 8 and a whole of 7 passes.
    const qsizetype room = longest + 1 - out.size();
    // Nearly always the whole result fits, and no piece needs a look at the room left.
    if (whole < room) {
        out.reserve(out.size() + whole);
        for (const Piece& piece : m_pieces)
            out += textOf(piece);
        return;
    }
    if (room <= 0)
        return;
    out.reserve(out.size() + room);
    for (const Piece& piece : m_pieces) {
        const QStringView text = textOf(piece);
        const qsizetype left = longest + 1 - out.size();
        // With longest 10 and 9 units in out, left is 2, so out ends at 11 units; that one unit
        // too many marks the result as over the limit.
        if (text.size() >= left) {
            out += text.first(left);
            return;
        }
        out += text;
    }
}

QString FormatTemplate(const QString& templateText, int startNumber, int nOutIndex,
                       const QString& strFileName) {
    QString result;
    // Parsed without fields, so text such as "<artist>" is kept literally.
    NameTemplate(templateText).AppendFormatted(startNumber, nOutIndex, strFileName, result);
    return result;
}
