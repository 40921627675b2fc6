// The German and French windows: every caption fits its place and runs into no control beside
// it, the access keys of the window do not clash, the reasons that tolvane-cmd and the plain C++
// layer write in English reach the window translated, and every shipped translation is complete
// and keeps what the code puts into it (placeholders, access keys, the blanks that join texts).
#include "platform/FileOperationsText.h"
#include "renaming/LineFailure.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cerrno>
#include <memory>

namespace {

// Form1 gets this in place of real message boxes, so nothing waits for a click, and a question is
// answered with no.
class SilentPresenter final : public MessagePresenter {
public:
    void ShowMessage(const QString&, const QString&, Icon) override {}
    bool Confirm(const QString&, const QString&) override { return false; }
};

// The letter after a single "&": the access key of a caption. "&&" and "& " are plain text.
QChar AccessKey(const QString& text) {
    // The mark must stand at the start or after a character other than "&", with a non-blank right
    // behind it: "Save && &Close" gives "c", "Q&&A" gives nothing. Case is folded so that "&S" and
    // "&s" count as one key.
    static const QRegularExpression key(QStringLiteral("(?:^|[^&])&([^&\\s])"));
    const QRegularExpressionMatch match = key.match(text);
    return match.hasMatch() ? match.captured(1).at(0).toCaseFolded() : QChar();
}

QString WithoutAccessKey(QString text) {
    // The lookahead keeps the letter and drops only its mark: "&Rename" is measured as "Rename".
    return text.replace(QRegularExpression(QStringLiteral("&(?=[^&\\s])")), QString());
}

QString Caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    // Fields, combo boxes and plain containers end up here; the tests pass over them because of
    // the empty text.
    return {};
}

// The room a caption's text needs, from the widget's own left edge.
int NeededWidth(const QWidget* widget) {
    const QString text = WithoutAccessKey(Caption(widget));
    // A button needs its text plus the style's margin on both sides: 60 px of text with a margin
    // of 6 needs 72.
    if (qobject_cast<const QPushButton*>(widget))
        return widget->fontMetrics().horizontalAdvance(text) +
               2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    if (qobject_cast<const QGroupBox*>(widget))
        return widget->fontMetrics().horizontalAdvance(text);
    // For a check box the size hint includes its indicator, which the text alone would miss.
    return widget->sizeHint().width();
}

// Labels and frames do not count: a label's text may only run into something the user operates.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QScrollBar*>(widget);
}

struct TsMessage {
    QString context;
    QString source;
    QStringList translations; // one, or one for each plural form
    bool numerus = false;
    bool finished = true;
};

// The context carries over from the last name element to the messages after it, and each later
// element fills the message begun last. A file that cannot be opened gives an empty list, which
// the caller rejects.
std::vector<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}});
            messages.back().numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A finished translation has no type attribute; any value, such as "unfinished" or
            // "obsolete", counts as not finished.
            messages.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // A plural message holds numerusform elements inside its translation, and
            // readElementText() raises an error on a child element. So the text is not read here,
            // and the loop reaches the forms one by one.
            if (!messages.back().numerus)
                messages.back().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    return messages;
}

// Sorted, because a translation may change the order: "%1 of %2" and "%2: %1" both give %1, %2. A
// repeated placeholder is listed twice, so losing one of the two shows.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

std::pair<bool, bool> EdgeBlanks(const QString& text) {
    // front() and back() must not be called on an empty text, which gives false for both edges.
    return {!text.isEmpty() && text.front().isSpace(), !text.isEmpty() && text.back().isSpace()};
}

} // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot whose name ends in _data as a test; the _data slots below share
    // these rows by calling it.
    void languages_data();
    void captionsFitTheirPlaces_data() { languages_data(); }
    void captionsFitTheirPlaces();
    void accessKeysDoNotClash_data() { languages_data(); }
    void accessKeysDoNotClash();
    void systemReasonsAreShownTranslated();
    void translationsAreCompleteAndKeepWhatTheCodeNeeds_data() { languages_data(); }
    void translationsAreCompleteAndKeepWhatTheCodeNeeds();

private:
    bool UseLanguage(const QString& language);
    std::unique_ptr<Form1> TranslatedForm(const QString& language);

    QTemporaryDir folder;
    SilentPresenter messages;
    // Null while the source texts are shown.
    std::unique_ptr<QTranslator> translator;
};

void TranslatedWindowTest::languages_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
}

bool TranslatedWindowTest::UseLanguage(const QString& language) {
    // The old translator goes first, so languages do not pile up and English finds the source
    // texts again.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    if (language.isEmpty())
        return true;
    translator = std::make_unique<QTranslator>();
    // For "de" this loads tolvane_de. A failed load returns false, so a test stops instead of
    // checking English captions under the name of another language.
    return translator->load(QStringLiteral("tolvane_") + language,
                            QStringLiteral(TOLVANE_TRANSLATIONS_DIR)) &&
           QCoreApplication::installTranslator(translator.get());
}

std::unique_ptr<Form1> TranslatedWindowTest::TranslatedForm(const QString& language) {
    // The language is set before the form exists, so texts looked up while Form1 is built or
    // loaded are already translated. Null tells the caller that the translation could not be
    // loaded.
    if (!UseLanguage(language))
        return nullptr;
    auto form = std::make_unique<Form1>(Form1Setup{{{"/", {}}}, folder.path(), {}}, messages);
    form->Form1_Load();
    return form;
}

void TranslatedWindowTest::captionsFitTheirPlaces() {
    QFETCH(QString, language);
    const auto form = TranslatedForm(language);
    QVERIFY2(form, "the compiled translation is missing");
    // Faults are collected rather than asserted singly, so one run names all the captions that do
    // not fit.
    QStringList faults;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // isHidden() stays false for a child that is invisible only because its window is not
        // shown, so the check works on a form that was never opened.
        if (Caption(widget).isEmpty() || widget->isHidden())
            continue;
        const QString name = widget->objectName() + " \"" + Caption(widget) + "\"";
        if (NeededWidth(widget) > widget->width())
            faults << name + QStringLiteral(" needs %1 px, has %2")
                                 .arg(NeededWidth(widget))
                                 .arg(widget->width());
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label)
            continue;
        // The width the text needs counts here, not the label's own, which may be larger. A label
        // at x 8 that needs 50 px covers 8 to 57 and clears a field at 60.
        const QRect textRect(widget->pos(), QSize(NeededWidth(widget), widget->height()));
        // Only direct children of the same parent are compared, since pos() and geometry() are
        // relative to the parent.
        for (const QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling != label->buddy() && IsControl(sibling) && !sibling->isHidden() &&
                textRect.intersects(sibling->geometry()))
                faults << name + " runs into " + sibling->objectName();
        }
    }
    // Caption() gives nothing for a combo box, so its items are measured here, each with a scroll
    // bar's width added for the arrow. All items count because any of them can become the one
    // shown.
    for (int i = 0; i < form->cboFileNameCase->count(); ++i) {
        const QString item = form->cboFileNameCase->itemText(i);
        const int arrow = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (form->cboFileNameCase->fontMetrics().horizontalAdvance(item) + arrow >
            form->cboFileNameCase->width())
            faults << "cboFileNameCase item \"" + item + "\" does not fit";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TranslatedWindowTest::accessKeysDoNotClash() {
    QFETCH(QString, language);
    const auto form = TranslatedForm(language);
    QVERIFY2(form, "the compiled translation is missing");
    // Alt and the letter reach a control anywhere in the window, so the keys must differ
    // across the whole window, not only inside each frame.
    QMultiHash<QChar, QString> owners;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        const QChar key = AccessKey(Caption(widget));
        if (!key.isNull())
            owners.insert(key, widget->objectName());
    }
    QStringList clashes;
    for (const QChar key : owners.uniqueKeys()) {
        // Two captions with "&D" put both object names under "d", and they are reported on one
        // line.
        if (owners.count(key) > 1)
            clashes << QString(key) + ": " + QStringList(owners.values(key)).join(", ");
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    // If no keys were found at all, nothing could clash and the check above would prove nothing.
    QVERIFY(owners.size() >= 4);
}

void TranslatedWindowTest::systemReasonsAreShownTranslated() {
    // The translator must be in place before the parsing, because ParseFailureLine() itself
    // returns the translated reason.
    QVERIFY(UseLanguage(QStringLiteral("de")));
    const std::optional<LineFailure> refused = ParseFailureLine(QStringLiteral(
        "tolvane-cmd: line 3: \"/photos/a.jpg\" -> \"b.jpg\": A file with that name already "
        "exists."));
    // The next check dereferences the result, so a line that was not understood must stop the test
    // here.
    QVERIFY(refused);
    QCOMPARE(*refused, (LineFailure{3, "/photos/a.jpg", "b.jpg",
                                    "Eine Datei mit diesem Namen existiert bereits."}));
    // A line without the two names is understood too; the reason then follows the line number
    // directly.
    QCOMPARE(ParseFailureLine("tolvane-cmd: line 4: Only RENAME and REN lines are carried out; "
                              "this line is not.")
                 ->reason,
             "Nur RENAME- und REN-Zeilen werden ausgeführt; diese Zeile nicht.");
    // A reason without a translation, such as the C library's text for a rare error, is kept.
    QCOMPARE(ParseFailureLine("tolvane-cmd: line 5: Exec format error.")->reason,
             "Exec format error.");
    QCOMPARE(ReasonText(EROFS), "Das Dateisystem ist schreibgeschützt.");
    QCOMPARE(NewNameRefusal(QStringLiteral("..")), "Der neue Name darf nicht „.“ oder „..“ sein.");
    // With the translator gone the same error code must read in English, so ReasonText() has to
    // look its text up at each call.
    QVERIFY(UseLanguage({}));
    QCOMPARE(ReasonText(EROFS), "The file system is read-only.");
}

void TranslatedWindowTest::translationsAreCompleteAndKeepWhatTheCodeNeeds() {
    QFETCH(QString, language);
    if (language.isEmpty())
        QSKIP("English is the source");
    const std::vector<TsMessage> messages =
        ReadTs(QStringLiteral(TOLVANE_TS_DIR "/tolvane_") + language + ".ts");
    // Without messages the loop below would find no fault and the test would pass.
    QVERIFY(!messages.empty());
    QStringList faults;
    for (const TsMessage& message : messages) {
        const QString name = message.context + " \"" + message.source + "\"";
        // A plural message without any form has an empty list, which the inner loop would pass
        // over in silence.
        if (!message.finished || message.translations.isEmpty())
            faults << name + " is not translated";
        for (const QString& translation : message.translations) {
            // Each plural form must pass by itself, and only its first difference is reported. For
            // access keys just the presence is compared, since the letter may change with the
            // language: "&Datei" can stand for "&File".
            if (translation.isEmpty())
                faults << name + " is not translated";
            else if (Placeholders(translation) != Placeholders(message.source))
                faults << name + " loses or adds a placeholder";
            else if (AccessKey(translation).isNull() != AccessKey(message.source).isNull())
                faults << name + " loses or adds an access key";
            else if (EdgeBlanks(translation) != EdgeBlanks(message.source))
                faults << name + " changes the blanks at its edges";
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TranslatedWindowTest)
#include "TranslatedWindowTest.moc"
