/*
 * Checks how a name template turns a counter and a stem into text. One data table runs through
 * FormatTemplate, which returns a whole name; the other tests use a compiled NameTemplate that
 * appends to a buffer the caller owns. In both, the counter is the start number plus the row
 * index. The last pair of tests passes a length limit and checks where building stops.
 */
#include "preview/NameTemplate.h"

#include <QTest>

class NameTemplateTest : public QObject {
    Q_OBJECT

private slots:
    void formatTemplate_data();
    void formatTemplate();
    void compiledTemplateAppends();
    void appendingStopsJustPastTheLongest_data();
    void appendingStopsJustPastTheLongest();
};

// The longest run of hashes, counted as four at most, sets the counter's width. Each stretch of
// that width becomes the counter, padded with zeros, and the remaining hashes stay as text. With
// ###, start 1 and index 41 the counter is 42, written 042.
void NameTemplateTest::formatTemplate_data() {
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<int>("startNumber");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("expected");

    QTest::newRow("example/pad-3-first") << "Holiday ###" << 1 << 0 << "img"
                                         << "Holiday 001";
    QTest::newRow("example/pad-3-row-41") << "Holiday ###" << 1 << 41 << "img"
                                          << "Holiday 042";
    QTest::newRow("example/stem-then-counter") << "*_##" << 9 << 3 << "img"
                                               << "img_12";
    QTest::newRow("example/two-counters") << "##-##" << 1 << 0 << "img"
                                          << "01-01";
    // Six hashes hold one stretch of four. The two left over are kept and do not become a second,
    // narrower counter.
    QTest::newRow("example/six-hashes") << "######" << 1 << 0 << "img"
                                        << "0001##";
    QTest::newRow("example/eight-hashes") << "########" << 5 << 0 << "img"
                                          << "00050005";
    // The longest run here is ##, so the single # is plain text. The counter is 1 + 4 = 5.
    QTest::newRow("example/shorter-run-kept") << "#x##" << 1 << 4 << "img"
                                              << "#x05";
    // 99 + 5 = 104 needs three digits where the run has two: the width is a minimum, and no digit
    // is dropped.
    QTest::newRow("example/counter-outgrows-run") << "##" << 99 << 5 << "img"
                                                  << "104";
    QTest::newRow("example/stem-only") << "copy of *" << 1 << 0 << "img"
                                       << "copy of img";
    QTest::newRow("example/empty") << "" << 1 << 0 << "img"
                                   << "";

    QTest::newRow("counter/start-9999-pad-2") << "##" << 9999 << 0 << "img"
                                              << "9999";
    QTest::newRow("counter/start-0") << "###" << 0 << 0 << "img"
                                     << "000";
    QTest::newRow("counter/beyond-32767-rows") << "####" << 1 << 99999 << "img"
                                               << "100000";
    QTest::newRow("counter/five-hashes") << "#####" << 7 << 0 << "img"
                                         << "0007#";
    QTest::newRow("counter/single-hashes") << "#a#" << 3 << 0 << "img"
                                           << "3a3";
    QTest::newRow("stem/several") << "*-*" << 1 << 0 << "img"
                                  << "img-img";
    QTest::newRow("stem/none-given") << "[*]" << 1 << 0 << ""
                                     << "[]";
    // Markers that arrive with the stem stay text, and they do not change the counter's width
    // either: it is 1 from the template's own single hashes, although the stem holds ##.
    QTest::newRow("stem/markers-not-rescanned") << "#*#" << 1 << 0 << "##*"
                                                << "1##*1";
    QTest::newRow("stem/tricky-markers") << "Doc_##_*" << 1 << 0 << "a#b*c"
                                         << "Doc_01_a#b*c";
    QTest::newRow("stem/unicode") << "* ##" << 1 << 1 << QStringLiteral("Zoë Ωμέγα")
                                  << QStringLiteral("Zoë Ωμέγα 02");
    QTest::newRow("literal/no-markers") << "Fixed" << 1 << 7 << "img"
                                        << "Fixed";
    QTest::newRow("literal/dots-and-blanks") << "a. b ##" << 1 << 0 << "img"
                                             << "a. b 01";
}

void NameTemplateTest::formatTemplate() {
    QFETCH(QString, templateText);
    QFETCH(int, startNumber);
    QFETCH(int, index);
    QFETCH(QString, stem);
    QFETCH(QString, expected);
    QCOMPARE(FormatTemplate(templateText, startNumber, index, stem), expected);
}

void NameTemplateTest::compiledTemplateAppends() {
    // The preview pass reuses one template for every row and appends to a buffer it keeps.
    const NameTemplate photo("Photo_####_*");
    QString buffer = "kept:";
    // The second call must add straight after the first result, without clearing the buffer or
    // putting anything between the two names.
    photo.AppendFormatted(1, 0, u"a", buffer);
    photo.AppendFormatted(1, 41, u"b", buffer);
    QCOMPARE(buffer, "kept:Photo_0001_aPhoto_0042_b");
}

void NameTemplateTest::appendingStopsJustPastTheLongest_data() {
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");

    // The limit of 9 counts the five units already in the buffer, so building ends at ten: one
    // whole stem, then two units of the next.
    QTest::newRow("stems/32767") << QString(32767, u'*') << "kept:abcab";
    // The counter 1 + 41 takes the four units that are left, and one unit of the first stem goes
    // past the limit.
    QTest::newRow("counter-then-stems") << "####" + QString(32767, u'*') << "kept:0042a";
    QTest::newRow("literal-cut") << "0123456789"
                                 << "kept:01234";
    QTest::newRow("exactly-the-longest") << "0123"
                                         << "kept:0123";
    QTest::newRow("one-past-the-longest") << "01234"
                                          << "kept:01234";
}

void NameTemplateTest::appendingStopsJustPastTheLongest() {
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    // "kept:" and four more units are the longest; building stops one unit past them.
    QString buffer = "kept:";
    NameTemplate(templateText).AppendFormatted(1, 41, u"abc", buffer, {}, 9);
    QCOMPARE(buffer, expected);
    // In full, 32767 stems of three units would take 98301. A small capacity shows that the buffer
    // was not grown for all of them first and shortened afterwards.
    QVERIFY(buffer.capacity() < 1000);
}

QTEST_GUILESS_MAIN(NameTemplateTest)
#include "NameTemplateTest.moc"
