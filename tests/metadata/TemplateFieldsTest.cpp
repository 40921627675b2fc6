/*
 * Checks how ParseTemplateFields splits a template into fields and the text between them. Most
 * rows go through Described, which writes the parts back as one line, with text in quotes and
 * fields with their format or digit count, so one string comparison covers kind, order and extent.
 * Anything in angle brackets that is not a valid field has to stay as plain text and join the text
 * around it. A last test takes a very long template and checks that the parts cover it without
 * gaps or overlaps.
 */
#include "metadata/TemplateFields.h"

#include <QTest>

// Each part as text: a text part as its characters in quotes, a field as <kind|format|digits>.
static QString Described(const QString& templateText) {
    // Indexed by the numeric value of the field kind, so the names must stand in the same order as
    // the enumerators. A new kind needs its name at the matching place, or the index is wrong.
    static const char* const kinds[] = {"taken",  "modified", "date",  "camera", "width", "height",
                                        "artist", "album",    "title", "year",   "track"};
    QStringList shown;
    for (const TemplatePart& part : ParseTemplateFields(templateText)) {
        if (!part.isField) {
            // Cut from the template by position and length, not taken from a stored copy, so a
            // wrong position or length shows up in the text rows.
            shown << '"' + templateText.mid(part.position, part.length) + '"';
            continue;
        }
        QString field = QStringLiteral("<%1").arg(kinds[int(part.field.kind)]);
        if (!part.field.format.isEmpty())
            field += '|' + part.field.format;
        if (part.field.digits > 0)
            field += '|' + QString::number(part.field.digits);
        shown << field + '>';
    }
    return shown.join(' ');
}

class TemplateFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void parts_data();
    void parts();
    void partsCoverTheTemplate();
};

void TemplateFieldsTest::parts_data() {
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain/no-fields") << "Holiday ###_*"
                                     << "\"Holiday ###_*\"";
    QTest::newRow("plain/empty") << ""
                                 << "";
    QTest::newRow("date/default-format") << "<taken>"
                                         << "<taken|yyyy-MM-dd>";
    QTest::newRow("date/own-format") << "<taken:yyyyMMdd_HHmmss>_##"
                                     << "<taken|yyyyMMdd_HHmmss> \"_##\"";
    // A colon with nothing behind it gives the same default format as no colon at all.
    QTest::newRow("date/empty-format-is-default") << "<date:>"
                                                  << "<date|yyyy-MM-dd>";
    // The first colon ends the name; later ones belong to the format.
    QTest::newRow("date/format-keeps-colons") << "<modified:HH:mm>"
                                              << "<modified|HH:mm>";
    // Number and star markers inside the brackets are part of the format and must not be split off
    // as text.
    QTest::newRow("date/format-holds-markers") << "<taken:yyyy#*>"
                                               << "<taken|yyyy#*>";
    QTest::newRow("fields/every-plain-one")
        << "<camera><width>x<height><artist><album><title><year><track>"
        << "<camera> <width> \"x\" <height> <artist> <album> <title> <year> <track>";
    QTest::newRow("track/padded") << "<track:2> - <title>"
                                  << "<track|2> \" - \" <title>";
    QTest::newRow("track/widest-padding") << "<track:9>"
                                          << "<track|9>";
    // The rejected brackets and the dot after them form one text part, not two.
    QTest::newRow("literal/unknown-name") << "<name>.<taken>"
                                          << "\"<name>.\" <taken|yyyy-MM-dd>";
    QTest::newRow("literal/upper-case-name") << "<Taken>"
                                             << "\"<Taken>\"";
    QTest::newRow("literal/empty-brackets") << "a<>b"
                                            << "\"a<>b\"";
    QTest::newRow("literal/unclosed") << "<taken"
                                      << "\"<taken\"";
    QTest::newRow("literal/closing-only") << "taken>"
                                          << "\"taken>\"";
    QTest::newRow("literal/blank-inside") << "< taken>"
                                          << "\"< taken>\"";
    QTest::newRow("literal/format-on-plain-field") << "<camera:x>"
                                                   << "\"<camera:x>\"";
    // Padding is a single digit from 1 to 9. Zero, 10 and letters make the whole bracket plain
    // text, while 9 is accepted above.
    QTest::newRow("literal/track-zero-digits") << "<track:0>"
                                               << "\"<track:0>\"";
    QTest::newRow("literal/track-two-digit-width") << "<track:10>"
                                                   << "\"<track:10>\"";
    QTest::newRow("literal/track-letters") << "<track:N>"
                                           << "\"<track:N>\"";
    // The last opening bracket before the closing one starts the field, so the earlier bracket and
    // the spare closing one are left as text.
    QTest::newRow("nested/first-bracket-is-text") << "<<taken>>"
                                                  << "\"<\" <taken|yyyy-MM-dd> \">\"";
    // The same rule after an unknown name: the bracket opened before abc is given up as soon as
    // another one opens.
    QTest::newRow("nested/unknown-then-field") << "<abc<year>"
                                               << "\"<abc\" <year>";
    QTest::newRow("markers/stay-in-text") << "##<year>*"
                                          << "\"##\" <year> \"*\"";
    QTest::newRow("unicode/around")
        << QStringLiteral("Zoë <artist> Ωμέγα") << QStringLiteral("\"Zoë \" <artist> \" Ωμέγα\"");
}

void TemplateFieldsTest::parts() {
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    QCOMPARE(Described(templateText), expected);
}

void TemplateFieldsTest::partsCoverTheTemplate() {
    // A long run of "<" before one ">" is parsed in one pass, and every character lands in
    // exactly one part.
    const QString templateText = QString(100000, u'<') + "taken>" + QString(5, u'>');
    const std::vector<TemplatePart> parts = ParseTemplateFields(templateText);
    // The parts are 99,999 opening brackets as text, the field of 7 characters that begins with
    // the last bracket, and 5 closing brackets as text: 100,011 characters in all.
    QCOMPARE(parts.size(), std::size_t(3));
    qsizetype next = 0;
    for (const TemplatePart& part : parts) {
        // Each part must start where the one before it ended, so a gap, an overlap or a wrong
        // order fails here. The sum checked after the loop then shows that the end is covered too.
        QCOMPARE(part.position, next);
        next += part.length;
    }
    QCOMPARE(next, templateText.size());
    QVERIFY(parts[1].isField);
}

QTEST_APPLESS_MAIN(TemplateFieldsTest)
#include "TemplateFieldsTest.moc"
