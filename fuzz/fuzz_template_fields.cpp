// The template's field parser against a plain reading of the field syntax: at each "<", the
// text up to the next ">" is a field when it is a field name, a date field's name with any
// format, or "track:" with one digit 1-9; otherwise the "<" is text and the search goes on
// from the next character. Then the template with fields against the plain template rules
// with each field standing as a character that is neither "#" nor "*": the counter and stem
// markers act around fields exactly as around such a character, and each field gives its value.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "metadata/TemplateFields.h"
#include "preview/NameTemplate.h"

#include <QRegularExpression>

namespace {

QString Shown(const QString& text, const std::vector<TemplatePart>& parts) {
    QString shown;
    for (const TemplatePart& part : parts) {
        if (part.isField)
            shown += QStringLiteral("{%1:%2:%3}")
                         .arg(int(part.field.kind))
                         .arg(part.field.format)
                         .arg(part.field.digits);
        else
            shown += QStringLiteral("[%1]").arg(text.mid(part.position, part.length));
    }
    return shown;
}

QString ReferenceShown(const QString& text) {
    // \z, not $: a "$" would also match before a line break that ends the text.
    static const QRegularExpression field(
        QStringLiteral(
            "^(?:(taken|modified|date)(?::(.*))?|(camera|width|height|artist|album|title|year)|"
            "(track)(?::([1-9]))?)\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QStringList names = {"taken",  "modified", "date",  "camera", "width", "height",
                                      "artist", "album",    "title", "year",   "track"};
    QString shown;
    QString pending;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype close = text[i] == u'<' ? text.indexOf(u'>', i + 1) : -1;
        const QRegularExpressionMatch match =
            close < 0 ? QRegularExpressionMatch() : field.match(text.mid(i + 1, close - i - 1));
        if (!match.hasMatch()) {
            pending += text[i++];
            continue;
        }
        if (!pending.isEmpty())
            shown += QStringLiteral("[%1]").arg(std::exchange(pending, {}));
        QString name;
        for (int group : {1, 3, 4})
            name += match.captured(group);
        const bool isDate = !match.captured(1).isEmpty();
        QString format = match.captured(2);
        if (isDate && format.isEmpty())
            format = QStringLiteral("yyyy-MM-dd");
        shown += QStringLiteral("{%1:%2:%3}")
                     .arg(names.indexOf(name))
                     .arg(format)
                     .arg(match.captured(5).isEmpty() ? 0 : match.captured(5).toInt());
        i = close + 1;
    }
    if (!pending.isEmpty())
        shown += QStringLiteral("[%1]").arg(pending);
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int startNumber = in.Below(10000);
    const QString text = in.Texts().join(u'>');
    const std::vector<TemplatePart> parts = ParseTemplateFields(text);
    qsizetype next = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Require(parts[i].position == next && parts[i].length > 0,
                "the parts cover the template in order", {text});
        Require(i == 0 || parts[i].isField || parts[i - 1].isField, "adjacent text is one part",
                {text});
        next += parts[i].length;
    }
    Require(next == text.size(), "the parts cover the whole template", {text});
    const QString shown = Shown(text, parts);
    Require(shown == ReferenceShown(text), "fields as the syntax reads", {text, shown});

    // A private-use character stands for each field; neither the template nor the stem may
    // hold one of its own for the comparison.
    constexpr char16_t kStandIn = 0xE000;
    const QString stem = QStringLiteral("st#*m");
    if (text.contains(QChar(kStandIn)))
        return 0;
    QString standing;
    std::vector<QString> values;
    for (const TemplatePart& part : parts) {
        if (part.isField) {
            standing += QChar(kStandIn);
            values.push_back(QStringLiteral("<v%1#*>").arg(values.size()));
        } else {
            standing += text.mid(part.position, part.length);
        }
    }
    QString expected = Reference::FormatTemplate(standing, startNumber, 7, stem);
    std::size_t value = 0;
    for (qsizetype at = expected.indexOf(QChar(kStandIn)); at >= 0;
         at = expected.indexOf(QChar(kStandIn), at)) {
        expected.replace(at, 1, values[value]);
        at += values[value++].size();
    }
    QString formatted;
    NameTemplate(text, true).AppendFormatted(startNumber, 7, stem, formatted, values);
    Require(formatted == expected, "fields stand apart from the counter and stem markers",
            {text, formatted, expected});
    return 0;
}
