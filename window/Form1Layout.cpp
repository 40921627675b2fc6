// The controls of the window: kind, place and size in twips, text, initial state, option
// groups and tab order.
#include "window/Form1.h"

#include "window/CaptionFrame.h"
#include "window/ChoiceBox.h"
#include "window/CommandButton.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/LayoutScale.h"
#include "window/RenameListView.h"
#include "window/TwipScale.h"
#include "window/WindowIcon.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips and the inside of the window
// is 650 by 476 pixels before any growth.
constexpr int kClientWidthTwips = 9750;
constexpr int kClientHeightTwips = 7140;
// Room kept for the window manager's title bar and borders when the window must fit the screen.
constexpr QSize kDecorationAllowance(16, 40);

// Falls back to 96 dots per inch where Qt reports no screen, so the scales built from this value
// never start from a missing one.
double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The available geometry already leaves out taskbars and docks: 1920 by 1040 becomes 1904 by 1000
// here. Without a screen the result is a default QSizeF, which is invalid (-1 by -1), not a size
// of zero.
QSizeF AvailableForClientArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->availableGeometry().size() - kDecorationAllowance) : QSizeF();
}

// A font sized in pixels reports a point size of -1, so its points are worked out from the pixels:
// 16 pixels at 96 dots per inch are 16 * 72 / 96 = 12 points.
double FontPoints(const QFont& font, double dpi) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
}

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// The width a caption needs in the control's font. A push button needs its text and the style's
// margins only: its size hint holds the style's minimum button width, which the layout's narrow
// buttons never had.
int NeededWidth(const QWidget* control) {
    if (qobject_cast<const QPushButton*>(control)) {
        // The ampersand marks the shortcut letter and is not drawn as a character, so "&Ok" is
        // measured as "Ok".
        const QString text = QString(CaptionOf(control)).remove(QLatin1Char('&'));
        return control->fontMetrics().horizontalAdvance(text) +
               2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    }
    // For a radio button the hint also covers the round indicator and its spacing, which a measure
    // of the text alone would miss.
    return control->sizeHint().width();
}

// The right edge a caption may grow to: the nearest control beside it to its right, else the
// inside of its container.
int RightLimit(const QWidget* control, int gap) {
    // The control must already have its parent and its geometry; the limit is in the container's
    // coordinates, as control->x() is.
    const QWidget* container = control->parentWidget();
    // A group box keeps two gaps free so that text stays off its border. With a gap of 2, a group
    // box 121 pixels wide gives 117 and a plain container of that width 119.
    int limit = container->width() - (qobject_cast<const QGroupBox*>(container) ? 2 * gap : gap);
    for (const QObject* child : container->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // isHidden() is false for a child that merely waits for its window to be shown, so this
        // works before the first show, when isVisible() would rule out every sibling. A child that
        // is a window of its own has screen coordinates, which cannot be compared with these.
        if (!sibling || sibling == control || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        const QRect own = control->geometry();
        // Only a sibling that starts further right and shares some height with the control counts.
        // Label9 limits Label8, on the same line, while Check1 does not limit Label7, because it
        // starts to its left.
        if (other.left() > own.left() && other.top() < own.bottom() && own.top() < other.bottom())
            limit = std::min(limit, other.left() - gap);
    }
    return limit;
}

} // namespace

// Works in two steps, first shrinking the shared font and then widening single captions. It needs
// every control placed and parented, since both steps measure against the siblings' positions.
void Form1::FitCaptions(const QList<QWidget*>& captions, double smallestPoints) {
    // The gap follows the font, at least one pixel: an average character 6 pixels wide gives 2. It
    // is taken once, before the font shrinks, and stays the same for all measurements below.
    const int gap = std::max(1, fontMetrics().averageCharWidth() / 3);
    // Frame titles are not in the captions list, so the frames are searched for here. They can
    // only be helped by a smaller font, as the second step does not widen frames.
    const QList<CaptionFrame*> frames = findChildren<CaptionFrame*>();
    auto tooWide = [&] {
        return std::any_of(captions.begin(), captions.end(),
                           [&](const QWidget* control) {
                               return NeededWidth(control) >
                                      RightLimit(control, gap) - control->x();
                           }) ||
               std::any_of(frames.begin(), frames.end(), [&](const CaptionFrame* frame) {
                   return frame->TitleRect().right() + 2 * gap > frame->width();
               });
    };
    // A caption longer than its place (a translation, a wide face) makes the whole window's
    // text a little smaller, so every caption keeps one size and is never cut.
    QFont windowFont = font();
    // The next size is tested before it is set, so the font never goes below the floor: from 7
    // with a floor of 6.5 it tries 6.75 and 6.5, then stops even if a caption is still too wide.
    // Setting the window's font reaches the children that have no size of their own, so tooWide()
    // measures anew each time.
    while (tooWide() && windowFont.pointSizeF() - 0.25 >= smallestPoints) {
        windowFont.setPointSizeF(windowFont.pointSizeF() - 0.25);
        setFont(windowFont);
    }
    // Then each caption takes what it needs of the free room to its right.
    for (QWidget* control : captions) {
        const int room = RightLimit(control, gap) - control->x();
        // A caption never gets narrower than it was drawn, and grows no further than its room: 57
        // wide, needing 80 with room for 70, it becomes 70. Left edges stay where they are, so
        // widening one caption does not change the limit of another.
        control->resize(std::max(control->width(), std::min(NeededWidth(control), room)),
                        control->height());
    }
}

// Builds the window in a fixed order: scale and font, then each frame before the controls inside
// it, and last the fitting and the tab order, which need all of them. Qt's parent ownership
// deletes the controls with the window.
void Form1::CreateControls() {
    const double dpi = LogicalDpi();
    const TwipScale drawn(dpi);
    // The factor is found from the unscaled layout at the screen's own resolution, then multiplied
    // into the resolution for the real scale. A factor of 1.5 at 96 dots per inch gives 144, so
    // the client area becomes 975 by 714 pixels.
    const double factor =
        LayoutFactor(FontPoints(QApplication::font(), dpi),
                     QSizeF(drawn.Pixels(kClientWidthTwips), drawn.Pixels(kClientHeightTwips)),
                     AvailableForClientArea());
    const TwipScale twips(dpi * factor);
    setWindowTitle("Tolvane v 1.03 11192002");
    setWindowIcon(WindowIcon());
    // With CustomizeWindowHint only the hints named here apply, so there are no minimize or
    // maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Controls sit at absolute positions with no layout manager, so they would not follow a
    // resize.
    setFixedSize(twips.Pixels(kClientWidthTwips), twips.Pixels(kClientHeightTwips));
    // The desktop's face, at the size the layout was drawn for, grown with the layout.
    QFont windowFont = QApplication::font();
    windowFont.setPointSizeF(kDrawnCaptionPoints * factor);
    setFont(windowFont);
    // Filled by the label, button and option helpers below; a control made with place() alone is
    // not fitted.
    QList<QWidget*> captions;

    auto place = [&](auto* control, const char* name, QWidget* container, int left, int top,
                     int width, int height) {
        control->setObjectName(name);
        // The parent comes before the geometry, because setParent() moves a widget to the
        // container's top left corner. Returning the control's own type lets the result go
        // straight into the typed member.
        control->setParent(container);
        control->setGeometry(twips.Rect(left, top, width, height));
        return control;
    };
    auto label = [&](const char* name, QWidget* container, int left, int top, int width, int height,
                     const QString& text) {
        auto* control = place(new QLabel(text), name, container, left, top, width, height);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        captions.append(control);
        return control;
    };
    auto frame = [&](const char* name, int left, int top, int width, int height,
                     const QString& title) {
        return place(new CaptionFrame(title), name, this, left, top, width, height);
    };
    auto button = [&](const char* name, QWidget* container, int left, int top, int width,
                      int height, const QString& text) {
        auto* control = place(new CommandButton(text), name, container, left, top, width, height);
        captions.append(control);
        return control;
    };
    auto option = [&](const char* name, QWidget* container, int left, int top, int width,
                      int height, const QString& text) {
        auto* control = place(new QRadioButton(text), name, container, left, top, width, height);
        captions.append(control);
        return control;
    };
    auto textBox = [&](const char* name, QWidget* container, int left, int top, int width,
                       int height) {
        return place(new QLineEdit, name, container, left, top, width, height);
    };

    Drive1 = place(new DriveList(drives), "Drive1", this, 240, 360, 2535, 315);
    Drive1->setAccessibleName(tr("Drive"));
    Dir1 = place(new FolderList(drives, folderReads), "Dir1", this, 240, 840, 2535, 2340);
    Dir1->setAccessibleName(tr("Folder"));

    Frame3 = frame("Frame3", 2880, 240, 1815, 735, tr("Filter"));
    Label10 = label("Label10", Frame3, 120, 240, 855, 255, tr("Extension"));
    Combo1 = place(new QComboBox, "Combo1", Frame3, 960, 240, 735, 315);
    Combo1->setEditable(true);
    // Text typed into the field filters without being added to the drop-down's entries.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText("*");
    // A folder may hold thousands of extensions: rows of one height are laid out without
    // measuring each, and the drop-down may be wider than the narrow field.
    auto* entries = static_cast<QListView*>(Combo1->view());
    entries->setUniformItemSizes(true);
    entries->setTextElideMode(Qt::ElideNone);
    entries->setMinimumWidth(twips.Pixels(1815));
    Label10->setBuddy(Combo1);

    Frame4 = frame("Frame4", 2880, 1080, 1815, 2175, tr("Search and Replace"));
    Label13 = label("Label13", Frame4, 120, 240, 1335, 255, tr("Search String"));
    Text2 = textBox("Text2", Frame4, 120, 480, 1575, 375);
    Label13->setBuddy(Text2);
    Label14 = label("Label14", Frame4, 120, 960, 1455, 255, tr("Replace String"));
    Text3 = textBox("Text3", Frame4, 120, 1200, 1575, 375);
    Label14->setBuddy(Text3);
    Command3 = button("Command3", Frame4, 240, 1680, 1335, 375, tr("&Update"));

    Frame1 = frame("Frame1", 4920, 240, 4695, 2175, tr("Template"));
    // The box is only the indicator. Its text is Label7, a control of its own that is fitted like
    // the other labels, so the box needs an accessible name itself.
    Check1 = place(new QCheckBox, "Check1", Frame1, 120, 240, 255, 255);
    Check1->setAccessibleName(tr("Specify a template to use for renaming files"));
    Label7 = label("Label7", Frame1, 360, 240, 3135, 255,
                   tr("Specify a template to use for renaming files"));
    Label7->setBuddy(Check1);
    Label4 = label("Label4", Frame1, 240, 600, 4095, 255,
                   tr("* Use #'s to specify positions used by numeric enumerator."));
    Label5 = label("Label5", Frame1, 240, 840, 3855, 255,
                   tr("* Use * to insert original filename in pattern."));
    Label1 = label("Label1", Frame1, 360, 1200, 735, 255, tr("Template:"));
    Text4 = textBox("Text4", Frame1, 1200, 1200, 3015, 375);
    Label1->setBuddy(Text4);
    Label2 = label("Label2", Frame1, 480, 1680, 615, 255, tr("Start at:"));
    Text1 = textBox("Text1", Frame1, 1200, 1680, 1575, 315);
    Text1->setText("1");
    // Only whole numbers 0 to 9999 can be typed or pasted, so the start number is always the
    // number the field shows and the spinner can always take it.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), Text1));
    Label2->setBuddy(Text1);
    VScroll1 = place(new QScrollBar(Qt::Vertical), "VScroll1", Frame1, 2760, 1680, 255, 255);
    VScroll1->setAccessibleName(tr("Start number"));
    VScroll1->setRange(0, 9999); // the numbers the field takes
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(0);
    // A scroll bar takes no keyboard focus by default; this lets Tab reach it, as SetTabOrder()
    // expects, and the arrow keys step the number.
    VScroll1->setFocusPolicy(Qt::StrongFocus);

    Frame2 = frame("Frame2", 4920, 2520, 4695, 735, tr("Filename Case"));
    cboFileNameCase = place(new ChoiceBox, "cboFileNameCase", Frame2, 360, 240, 4095, 315);
    cboFileNameCase->addItems(
        {tr("No change"), tr("filename to lowercase"), tr("extension to lowercase"),
         tr("filename & extension to lowercase"), tr("filename to UPPERCASE"),
         tr("extension to UPPERCASE"), tr("filename & extension to UPPERCASE"),
         tr("capitalize initial letter")});
    cboFileNameCase->setPlaceholderText(tr("No change"));
    // No item is chosen at first and the placeholder shows the same words as item 0, so -1 and 0
    // must both mean no change.
    cboFileNameCase->setCurrentIndex(-1);
    cboFileNameCase->setAccessibleName(tr("Filename Case"));

    Label8 = label("Label8", this, 120, 3360, 855, 255, tr("Old Name"));
    Label9 = label("Label9", this, 4800, 3360, 1095, 255, tr("New Name"));
    ListBox1 = place(new RenameListView, "ListBox1", this, 120, 3720, 9495, 2055);
    ListBox1->setAccessibleName(tr("Rename list"));
    // The list has its own point size, so it keeps it when FitCaptions() shrinks the window's
    // font.
    QFont listFont = windowFont;
    listFont.setPointSizeF(8.25 * factor);
    ListBox1->setFont(listFont);

    cmdCreateBatch = button("cmdCreateBatch", this, 120, 5880, 1095, 375, tr("&Batch File"));
    ProgressBar1 = place(new QProgressBar, "ProgressBar1", this, 1320, 5880, 3855, 375);
    ProgressBar1->setAccessibleName(tr("Progress"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label11 = label("Label11", this, 120, 6360, 855, 255, tr("File Count:"));
    Label12 = label("Label12", this, 1080, 6360, 975, 375, "0");
    // This hidden label holds the choice in Frame6 as text: the click handlers write "0" for
    // Option5, "1" for Option3 and "2" for Option4. Its starting "0" must agree with the option
    // checked below.
    Label15 = label("Label15", this, 4080, 6600, 735, 375, "0");
    Label15->hide();

    Frame6 = frame("Frame6", 5280, 5880, 1695, 1095, tr("Spaces"));
    Option5 = option("Option5", Frame6, 120, 240, 1215, 255, tr("No Change"));
    Option3 = option("Option3", Frame6, 120, 480, 1455, 255, tr("No Redundant"));
    Option4 = option("Option4", Frame6, 120, 720, 1215, 255, tr("No Space"));
    // Radio buttons with the same parent exclude each other, so Frame6 and Frame5 are separate
    // groups and each needs its own initial choice.
    Option5->setChecked(true);

    Frame5 = frame("Frame5", 7080, 5880, 1215, 855, tr("Method "));
    Option1 = option("Option1", Frame5, 120, 240, 975, 255, tr("Shell"));
    Option2 = option("Option2", Frame5, 120, 480, 975, 255, tr("API(slow)"));
    Option1->setChecked(true);

    Command1 = button("Command1", this, 8400, 5880, 1215, 375, tr("&Ok"));
    Command2 = button("Command2", this, 8400, 6360, 1215, 375, tr("&Cancel"));

    File1 = new FileList(folderReads, this);
    File1->setObjectName("File1");

    for (QWidget* passive : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame4, Frame5,
                                                            Frame6, ProgressBar1}) {
        passive->setFocusPolicy(Qt::NoFocus);
    }
    // Runs once all controls stand and Label15 is hidden, as a visible Label15 would count as a
    // neighbour. The floor grows with the layout, like the font it limits.
    FitCaptions(captions, 6.5 * factor);
    SetTabOrder();
}

// Each call puts one control directly after the one before it, so the pairs must be linked from
// the front: 20 controls take 19 calls. A new control that takes focus needs its place in this
// list.
void Form1::SetTabOrder() {
    const QList<QWidget*> order = {Drive1,   Check1,          Text1,          VScroll1, Command1,
                                   Command2, cboFileNameCase, Combo1,         Text2,    Text3,
                                   Command3, Text4,           cmdCreateBatch, Option5,  Option3,
                                   Option4,  Option1,         Option2,        ListBox1, Dir1};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}
