/*
 * Checks the text rules that shape a new name: reducing or removing blanks, capitalizing words,
 * splitting a name at its last dot and applying a case mode to the parts. SplitName leaves the dot
 * at the end of the base, so ApplyCaseMode gives a whole name by joining base and extension with
 * nothing between, and its rows pass the parts in that form. The last test leaves the tables and
 * holds the case rules against Qt's own conversion for the characters beyond ASCII.
 */
#include "preview/NameRules.h"
#include "TrickyNames.h"
#include "rows/NameParts.h"

#include <QTest>

// Makes the enums known to Qt's type system, through which addColumn and QFETCH pass a row's
// values.
Q_DECLARE_METATYPE(SpaceMode)
Q_DECLARE_METATYPE(CaseMode)

using namespace TrickyNames;

class NameRulesTest : public QObject {
    Q_OBJECT

private slots:
    void processSpace_data();
    void processSpace();
    void capitalizeInitial_data();
    void capitalizeInitial();
    void splitName_data();
    void splitName();
    void applyCaseMode_data();
    void applyCaseMode();
    void caseRulesMatchQtForEveryCharacter();
};

void NameRulesTest::processSpace_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<SpaceMode>("mode");
    QTest::addColumn<QString>("expected");

    // Runs of two, three and two blanks each shrink to one. Nothing is trimmed, so a blank stays
    // at the start and before the dot.
    QTest::newRow("reduce/blanks") << kBlanks << SpaceMode::Reduce << " my trip .JPG";
    QTest::newRow("reduce/blanks-only") << kBlanksOnly << SpaceMode::Reduce << " ";
    QTest::newRow("reduce/leading-and-three-inner") << " a   b" << SpaceMode::Reduce << " a b";
    // Only the space character counts as a blank: the tab is neither reduced here nor removed
    // below.
    QTest::newRow("reduce/tab-is-no-blank") << kTab << SpaceMode::Reduce << "a\tb c.TXT";
    QTest::newRow("reduce/greek") << kGreek << SpaceMode::Reduce << QStringLiteral("Zoë Ωμέγα.TXT");
    QTest::newRow("reduce/empty") << kEmpty << SpaceMode::Reduce << "";
    QTest::newRow("remove/blanks") << kBlanks << SpaceMode::Remove << "mytrip.JPG";
    QTest::newRow("remove/blanks-only") << kBlanksOnly << SpaceMode::Remove << "";
    QTest::newRow("remove/leading-and-three-inner") << " a   b" << SpaceMode::Remove << "ab";
    QTest::newRow("remove/tab-is-no-blank") << kTab << SpaceMode::Remove << "a\tbc.TXT";
    QTest::newRow("remove/blank-before-dot") << "my file .txt" << SpaceMode::Remove << "myfile.txt";
    QTest::newRow("remove/empty") << kEmpty << SpaceMode::Remove << "";
    // Off and the unknown values give an empty text, not the input. A caller that wants the name
    // unchanged has to leave the call out.
    QTest::newRow("other-mode/off") << kBlanks << SpaceMode::Off << "";
    QTest::newRow("other-mode/3") << kBlanks << SpaceMode(3) << "";
    QTest::newRow("other-mode/minus-1") << kNoDot << SpaceMode(-1) << "";
}

void NameRulesTest::processSpace() {
    QFETCH(QString, input);
    QFETCH(SpaceMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(ProcessSpace(input, mode), expected);
}

void NameRulesTest::capitalizeInitial_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("example/hello-world") << "hELLO wORLD.TXT"
                                         << "Hello World.txt";
    // Only a blank starts a new word: the n after the apostrophe and the s after the hyphen stay
    // small, while the r after the blank is raised.
    QTest::newRow("example/hyphen-apostrophe") << "o'neil-smith report.DOC"
                                               << "O'neil-smith Report.doc";
    QTest::newRow("example/read-me") << "READ ME.TXT"
                                     << "Read Me.txt";
    QTest::newRow("blanks/two-leading") << "  abc"
                                        << "  Abc";
    QTest::newRow("blanks/runs-and-before-dot") << kBlanks << "  My   Trip  .jpg";
    QTest::newRow("blanks/only") << kBlanksOnly << "   ";
    QTest::newRow("separator/tab") << kTab << "A\tb C.txt";
    QTest::newRow("separator/underscore-paren") << "a_b(c).X"
                                                << "A_b(c).x";
    QTest::newRow("dots/several") << kSeveralDots << "Archive.tar.gz";
    // The first character is the dot, so the p after it does not begin a word and stays small.
    QTest::newRow("dots/leading") << kLeadingDot << ".profile";
    QTest::newRow("dots/none") << kNoDot << "Readme";
    QTest::newRow("unicode/greek")
        << QStringLiteral("zOË ωΜΈΓΑ.TXT") << QStringLiteral("Zoë Ωμέγα.txt");
    QTest::newRow("unicode/sharp-s-inside") << kSharpS << QStringLiteral("Straße.txt");
    // A capital ß becomes two letters, so five characters turn into seven. The result cannot be
    // written over the input position by position.
    QTest::newRow("unicode/sharp-s-initial")
        << QStringLiteral("ßa ßb") << QStringLiteral("SSa SSb");
    // The first letter takes two UTF-16 units; raising it means converting the pair as one
    // character.
    QTest::newRow("unicode/beyond-16-bit") << kDeseret << QStringLiteral("\U00010400x Y.txt");
    QTest::newRow("markers") << kMarkers << "A#b*c.txt";
    QTest::newRow("empty") << kEmpty << "";
}

void NameRulesTest::capitalizeInitial() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(CapitalizeInitial(input), expected);
}

void NameRulesTest::splitName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");

    QTest::newRow("dots/one") << "photo.jpg"
                              << "photo."
                              << "jpg";
    QTest::newRow("dots/several") << kSeveralDots << "archive.tar."
                                  << "gz";
    QTest::newRow("dots/leading") << kLeadingDot << "."
                                  << "profile";
    QTest::newRow("dots/trailing") << kTrailingDot << "name."
                                   << "";
    // Without a dot the whole name is the extension and the base is empty, so the modes for the
    // base leave such a name as it is.
    QTest::newRow("dots/none") << kNoDot << ""
                               << "README";
    QTest::newRow("blanks") << kBlanks << "  my   trip  ."
                            << "JPG";
    // Whatever follows the last dot is the extension, blanks included.
    QTest::newRow("blanks/in-extension") << "Report for May.final doc"
                                         << "Report for May."
                                         << "final doc";
    QTest::newRow("unicode") << kGreek << QStringLiteral("Zoë Ωμέγα.") << "TXT";
    QTest::newRow("empty") << kEmpty << ""
                           << "";
}

void NameRulesTest::splitName() {
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    const NameParts parts = SplitName(name);
    QCOMPARE(parts.base, base);
    QCOMPARE(parts.extension, extension);
}

void NameRulesTest::applyCaseMode_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<CaseMode>("mode");
    QTest::addColumn<QString>("expected");

    const QString readMeBase = "Read Me.";
    QTest::newRow("example/mode-3-read-me")
        << readMeBase << "TXT" << CaseMode::LowerAll << "read me.txt";
    QTest::newRow("example/mode-5-read-me")
        << readMeBase << "txt" << CaseMode::UpperExtension << "Read Me.TXT";
    QTest::newRow("example/mode-7-read-me") << "READ ME."
                                            << "TXT" << CaseMode::CapitalizeWords << "Read Me.txt";
    QTest::newRow("example/mode-4-several-dots") << "archive.tar."
                                                 << "gz" << CaseMode::UpperBase << "ARCHIVE.TAR.gz";

    // Both parts mix small and capital letters, so a mode that misses a part or touches the wrong
    // one shows in the result.
    const QString mixedBase = "MiXed Name.";
    const QString mixedExtension = "JpG";
    QTest::newRow("modes/0") << mixedBase << mixedExtension << CaseMode::NoChange
                             << "MiXed Name.JpG";
    QTest::newRow("modes/1") << mixedBase << mixedExtension << CaseMode::LowerBase
                             << "mixed name.JpG";
    QTest::newRow("modes/2") << mixedBase << mixedExtension << CaseMode::LowerExtension
                             << "MiXed Name.jpg";
    QTest::newRow("modes/3") << mixedBase << mixedExtension << CaseMode::LowerAll
                             << "mixed name.jpg";
    QTest::newRow("modes/4") << mixedBase << mixedExtension << CaseMode::UpperBase
                             << "MIXED NAME.JpG";
    QTest::newRow("modes/5") << mixedBase << mixedExtension << CaseMode::UpperExtension
                             << "MiXed Name.JPG";
    QTest::newRow("modes/6") << mixedBase << mixedExtension << CaseMode::UpperAll
                             << "MIXED NAME.JPG";
    QTest::newRow("modes/7") << mixedBase << mixedExtension << CaseMode::CapitalizeWords
                             << "Mixed Name.jpg";
    // NotChosen and a number past the last mode join the parts unchanged, just as NoChange does.
    QTest::newRow("modes/not-chosen")
        << mixedBase << mixedExtension << CaseMode::NotChosen << "MiXed Name.JpG";
    QTest::newRow("modes/out-of-range")
        << mixedBase << mixedExtension << CaseMode(8) << "MiXed Name.JpG";

    // A name without a dot is all extension.
    QTest::newRow("no-dot/mode-1") << "" << kNoDot << CaseMode::LowerBase << "README";
    QTest::newRow("no-dot/mode-2") << "" << kNoDot << CaseMode::LowerExtension << "readme";
    QTest::newRow("no-dot/mode-4") << ""
                                   << "readme" << CaseMode::UpperBase << "readme";
    QTest::newRow("no-dot/mode-5") << ""
                                   << "readme" << CaseMode::UpperExtension << "README";
    QTest::newRow("leading-dot/mode-5") << "."
                                        << "profile" << CaseMode::UpperExtension << ".PROFILE";

    // A blank that ends the base raises the extension's first letter.
    QTest::newRow("capitalize/blank-before-extension")
        << "a "
        << "bc" << CaseMode::CapitalizeWords << "A Bc";

    const QString greekBase = QStringLiteral("Zoë Ωμέγα.");
    QTest::newRow("unicode/greek-mode-3")
        << greekBase << "TXT" << CaseMode::LowerAll << QStringLiteral("zoë ωμέγα.txt");
    QTest::newRow("unicode/greek-mode-6")
        << greekBase << "TXT" << CaseMode::UpperAll << QStringLiteral("ZOË ΩΜΈΓΑ.TXT");
    // The base grows from six letters to seven, and the extension still has to follow it whole.
    QTest::newRow("unicode/sharp-s-mode-4") << QStringLiteral("Straße.") << "txt"
                                            << CaseMode::UpperBase << QStringLiteral("STRASSE.txt");
    QTest::newRow("unicode/sharp-s-mode-6") << QStringLiteral("Straße.") << "txt"
                                            << CaseMode::UpperAll << QStringLiteral("STRASSE.TXT");
    // Both units of the pair must be converted together: taken one at a time, neither has a
    // capital form and the letter would stay small.
    QTest::newRow("unicode/beyond-16-bit-mode-6")
        << QStringLiteral("\U00010428x y.") << "txt" << CaseMode::UpperAll
        << QStringLiteral("\U00010400X Y.TXT");
    QTest::newRow("unicode/beyond-16-bit-mode-1")
        << QStringLiteral("\U00010400X.") << "TXT" << CaseMode::LowerBase
        << QStringLiteral("\U00010428x.TXT");
    QTest::newRow("empty/mode-6") << ""
                                  << "" << CaseMode::UpperAll << "";
    QTest::newRow("empty/mode-7") << ""
                                  << "" << CaseMode::CapitalizeWords << "";
}

void NameRulesTest::applyCaseMode() {
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(CaseMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(ApplyCaseMode(base, extension, mode), expected);
}

void NameRulesTest::caseRulesMatchQtForEveryCharacter() {
    // The reference: Qt's own conversion of the whole text, and for capitalising, of each code
    // point on its own. The rules skip Qt for ASCII and convert other letters in runs.
    int mismatches = 0;
    // Starts past ASCII, whose letters the tables cover and which the "aB" in each text mixes in.
    for (char32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogate values are halves of a pair and not characters of their own.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        // Not QString::fromUcs4, which drops a leading U+FEFF as a byte-order mark.
        const auto units = QChar::fromUcs4(codePoint);
        const QString c = QStringView(units).toString();
        // Puts the character at the start, next to ASCII letters, on both sides of a blank and
        // twice in a row, so that runs of other letters begin and end at different borders. For é
        // the text is "éaBé éé".
        const QString text = c + QLatin1String("aB") + c + u' ' + c + c;
        const QString upperC = c.toUpper();
        const QString lowerC = c.toLower();
        // Raised at the start and after the blank, lowered elsewhere: for é this gives "Éabé Éé".
        const QString capitalized = upperC + QLatin1String("ab") + lowerC + u' ' + upperC + lowerC;
        // The text goes in once as the extension and once as the base, so both parts of
        // ApplyCaseMode are put to the test.
        if (ApplyCaseMode({}, text, CaseMode::UpperAll) != text.toUpper() ||
            ApplyCaseMode(text, {}, CaseMode::LowerAll) != text.toLower() ||
            CapitalizeInitial(text) != capitalized) {
            // Only the first five mismatches are printed, but the count goes on, so a broad
            // failure shows its size without flooding the log.
            if (++mismatches <= 5)
                qWarning("mismatch at U+%04X", unsigned(codePoint));
        }
    }
    QCOMPARE(mismatches, 0);
}

QTEST_GUILESS_MAIN(NameRulesTest)
#include "NameRulesTest.moc"
