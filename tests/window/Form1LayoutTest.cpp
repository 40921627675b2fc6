// The window's layout at the desktop's font size: the size it takes, one caption size
// throughout, every control inside its frame and below the frame's title, no two controls on
// top of each other, and a window that fits the screen.
#include "window/Form1.h"
#include "window/LayoutScale.h"
#include "window/MessagePresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SilentPresenter final : public MessagePresenter {
public:
    void ShowMessage(const QString&, const QString&, Icon) override {}
    bool Confirm(const QString&, const QString&) override { return false; }
};

// The kinds of widget held to the one caption size. QAbstractButton takes in push buttons, check
// boxes and radio buttons; fields and lists are left out.
bool HasCaption(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QGroupBox*>(widget);
}

} // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFactor_data();
    void layoutFactor();
    void windowAtTheDesktopsFont_data();
    void windowAtTheDesktopsFont();

private:
    QTemporaryDir folder;
    SilentPresenter messages;
};

// The expected factor is the font size over 9 points, at least 1, then held down to what fits the
// available size on both axes. For 14 points on 784x560 the font asks for 1.56, the width allows
// 784/650 = 1.21 and the height 560/476 = 1.18, so the height decides.
void Form1LayoutTest::layoutFactor_data() {
    QTest::addColumn<double>("fontPoints");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("factor");
    const QSizeF large(1904, 1160);
    QTest::newRow("default-font") << 9.0 << large << 1.0;
    QTest::newRow("smaller-font-keeps-the-size") << 7.0 << large << 1.0;
    QTest::newRow("14-points") << 14.0 << large << 14.0 / 9.0;
    QTest::newRow("18-points") << 18.0 << large << 2.0;
    // QT_SCALE_FACTOR=2 on a 1280x1024 screen leaves 640x512, less room for decorations.
    QTest::newRow("scaled-screen-narrower-than-the-window") << 9.0 << QSizeF(624, 472) << 0.96;
    QTest::newRow("large-font-on-a-small-screen") << 14.0 << QSizeF(784, 560) << 560.0 / 476.0;
    // A default QSizeF is invalid, with -1 for both sides. Taken as a limit it would give a
    // negative factor, so the font alone has to decide.
    QTest::newRow("no-screen-known") << 14.0 << QSizeF() << 14.0 / 9.0;
}

void Form1LayoutTest::layoutFactor() {
    QFETCH(double, fontPoints);
    QFETCH(QSizeF, available);
    QFETCH(double, factor);
    QCOMPARE(LayoutFactor(fontPoints, QSizeF(650, 476), available), factor);
}

void Form1LayoutTest::windowAtTheDesktopsFont_data() {
    QTest::addColumn<double>("desktopPoints");
    QTest::newRow("default-9") << 9.0;
    QTest::newRow("11") << 11.0;
    QTest::newRow("14") << 14.0;
    QTest::newRow("20") << 20.0;
}

void Form1LayoutTest::windowAtTheDesktopsFont() {
    QFETCH(double, desktopPoints);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(desktopPoints);
    QApplication::setFont(desktop);
    Form1 form({{{"/", {}}}, folder.path(), {}}, messages);
    form.Form1_Load();
    // Put back before the first check, since a failing check returns from the function and would
    // leave the large font to the rows after it.
    QApplication::setFont(before);

    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Taken from the width the window got, not from the font, because a small screen may have held
    // the window down.
    const double factor = double(form.width()) / 650;
    if (desktopPoints == 9.0)
        QCOMPARE(form.size(), QSize(650, 476));
    else
        QVERIFY(form.width() > 650);
    QVERIFY2(form.width() <= available.width() && form.height() <= available.height(),
             qPrintable(QString("%1x%2").arg(form.width()).arg(form.height())));
    // Width and height are whole pixels, so their ratio can be slightly off: a width of 1011 gives
    // a factor of 1.5554 and a height of 740.4, where the window can have 740.
    QVERIFY(qAbs(form.height() - 476 * factor) <= 1);

    QStringList faults;
    const double captionPoints = form.font().pointSizeF();
    // 8 points grown with the layout, or a little less where the face is wider than the one the
    // layout was drawn for.
    QVERIFY2(captionPoints <= 8 * factor + 0.01 && captionPoints >= 6.5 * factor,
             qPrintable(QString::number(captionPoints)));
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QWidget* container = widget->parentWidget();
        // Looks at the window's own children and those of its direct group boxes. The inner parts
        // of a control, such as a list's viewport, have another parent and are passed over.
        const bool placed = container == &form || (qobject_cast<const QGroupBox*>(container) &&
                                                   container->parentWidget() == &form);
        // isHidden rather than !isVisible: in a window that has not been shown, a control is not
        // visible yet but doesn't count as hidden either.
        if (!placed || widget->isWindow() || widget->isHidden())
            continue;
        const QString name = widget->objectName();
        if (HasCaption(widget) && widget->font().pointSizeF() != captionPoints)
            faults << name + " has another font size";
        QRect inside = container->rect();
        // Geometry is relative to the container, so moving the top down by one text line keeps
        // controls off the frame's title.
        if (const auto* frame = qobject_cast<const QGroupBox*>(container))
            inside.setTop(frame->fontMetrics().height());
        if (!inside.contains(widget->geometry()))
            faults << name + " leaves its container";
        for (const QObject* child : container->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (!other || other == widget || other->isHidden() || other->isWindow())
                continue;
            // The spinner stands against the right end of its field, as drawn.
            const QRect overlap = widget->geometry() & other->geometry();
            // Touching or overlapping by up to 2 pixels in either direction is allowed. Both
            // controls of a pair come round as widget, and comparing the pointers reports the pair
            // once.
            if (overlap.width() > 2 && overlap.height() > 2 && widget < other)
                faults << name + " overlaps " + other->objectName();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(Form1LayoutTest)
#include "Form1LayoutTest.moc"
