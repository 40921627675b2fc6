/*
 * Pins down which byte strings BytesAreText counts as text. Well-formed UTF-8 passes, from no
 * bytes at all up to four-byte sequences, while cut, overlong, surrogate and out-of-range
 * sequences fail. The one well-formed string that fails is the one beginning with a byte-order
 * mark.
 */
#include "platform/system/TextCheck.h"

#include <QFile>
#include <QTest>

// Bytes are text exactly when they read back as the same bytes through Qt's decoding; each row
// is checked against that too, so the table cannot drift from what the window does.
class TextCheckTest : public QObject {
    Q_OBJECT

private slots:
    void bytesAreText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ascii") << QByteArray("IMG_0001.jpg") << true;
        QTest::newRow("two-bytes") << QByteArray("Zo\xC3\xAB") << true;
        QTest::newRow("three-bytes") << QByteArray("\xE2\x82\xAC") << true;
        QTest::newRow("four-bytes") << QByteArray("\xF0\x9F\x93\xB7") << true;
        QTest::newRow("last-code-point") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("noncharacter") << QByteArray("\xEF\xBF\xBE") << true;
        // These bytes are U+FFFD itself and come back unchanged. A lone FF also reads as U+FFFD
        // but comes back as these three bytes, so its row is false.
        QTest::newRow("replacement-character") << QByteArray("\xEF\xBF\xBD") << true;
        QTest::newRow("bom-inside") << QByteArray("a\xEF\xBB\xBF") << true;
        // Decoding drops a leading mark, so only "a" would come back. The literal is split because
        // "a" is a hex digit and would join the escape before it.
        QTest::newRow("bom-first") << QByteArray("\xEF\xBB\xBF"
                                                 "a")
                                   << false;
        QTest::newRow("latin1") << QByteArray("Zo\xEB.txt") << false;
        QTest::newRow("lone-continuation") << QByteArray("a\x80") << false;
        QTest::newRow("cut-short") << QByteArray("a\xE2\x82") << false;
        QTest::newRow("cut-by-ascii") << QByteArray("\xE2"
                                                    "a\xAC")
                                      << false;
        QTest::newRow("overlong-nul") << QByteArray("\xC0\x80") << false;
        // Merely adding up the bits would give U+002F, a slash, which has to be stored as one
        // byte.
        QTest::newRow("overlong-slash") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("overlong-four") << QByteArray("\xF0\x80\x80\x80") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        // The bits give 0x110000, one past the last code point 0x10FFFF.
        QTest::newRow("past-last-code-point") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("five-byte-lead") << QByteArray("\xF8\x88\x80\x80\x80") << false;
        QTest::newRow("ff") << QByteArray("\xFF") << false;
    }
    void bytesAreText() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(BytesAreText(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                 text);
        QCOMPARE(QFile::encodeName(QFile::decodeName(bytes)) == bytes, text);
    }
};

QTEST_GUILESS_MAIN(TextCheckTest)
#include "TextCheckTest.moc"
