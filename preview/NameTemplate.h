#pragma once

#include "metadata/TemplateFields.h"

#include <QString>
#include <QStringView>

#include <limits>
#include <span>
#include <vector>

// The name template: the widest run of "#" (four down to one) present becomes a zero-padded
// counter wherever it occurs, taken left to right without overlap; then every "*" becomes the
// old base name. Neither replacement looks again at what it inserted.
//
// The counter is startNumber + nOutIndex, at least as many digits as the run, written in full
// when it needs more. startNumber is always 0..9999: the window's start-number field accepts
// only such text.
QString FormatTemplate(const QString& templateText, int startNumber, int nOutIndex,
                       const QString& strFileName);

// A template parsed once into literal, counter and stem pieces, so the preview pass does not
// search the template again for every row. Gives exactly what FormatTemplate gives.
// With withFields, "<taken>", "<artist>" and the other fields (metadata/TemplateFields.h) are
// pieces of their own: no "#" or "*" is looked for inside them, a run of "#" does not reach
// across them, and each is written as the value given for it, in the order of fields().
class NameTemplate {
public:
    explicit NameTemplate(const QString& templateText, bool withFields = false);

    // fieldValues are the fields' values in the order of fields(). Stops as soon as out passes
    // longest units, one unit past it.
    void AppendFormatted(int startNumber, int nOutIndex, QStringView strFileName, QString& out,
                         std::span<const QString> fieldValues = {},
                         qsizetype longest = std::numeric_limits<qsizetype>::max() - 1) const;

    const std::vector<FieldSpec>& fields() const { return m_fields; }

private:
    enum class PieceKind { Literal, Counter, Stem, Field };
    struct Piece {
        PieceKind kind;
        qsizetype position;
        qsizetype length;
    };

    void AddLiteralWithStems(qsizetype position, qsizetype length);
    void AddText(qsizetype position, qsizetype length, QStringView run);

    QString m_text;
    std::vector<Piece> m_pieces;
    std::vector<FieldSpec> m_fields; // a Field piece's position is its index here
    qsizetype m_counterWidth = 0;
    qsizetype m_literalLength = 0;
    qsizetype m_stemCount = 0;
    qsizetype m_counterCount = 0;
};
