/*
 * Feeds raw argument bytes to the decoder and checks the resulting text, including bytes that are
 * not valid UTF-8.
 */
#include "platform/ProgramArguments.h"

#include <QTest>

class ProgramArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void decoded_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain-with-blanks")
            << QByteArray("/home/u/Long folder/a b.txt") << QString("/home/u/Long folder/a b.txt");
        QTest::newRow("utf8") << QByteArray("Zo\xc3\xab.txt") << QStringLiteral("Zoë.txt");
        // The literal is split because "a" is a hex digit and would otherwise be read as part of
        // the \xBF escape.
        QTest::newRow("leading-byte-order-mark-kept") << QByteArray("\xEF\xBB\xBF"
                                                                    "a.txt")
                                                      << QStringLiteral("\uFEFFa.txt");
        QTest::newRow("bad-byte-reads-as-replacement")
            << QByteArray("caf\xE9.txt") << QStringLiteral("caf\uFFFD.txt");
    }
    void decoded() {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        // Built as main receives it: writable strings, the program name first, a null at the end.
        // The expected list leaves the program name out.
        char program[] = "tolvane";
        char* argv[] = {program, raw.data(), nullptr};
        QCOMPARE(ProgramArguments(2, argv), QStringList{text});
    }
};

QTEST_GUILESS_MAIN(ProgramArgumentsTest)
#include "ProgramArgumentsTest.moc"
