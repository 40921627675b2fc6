/*
 * Gives assistive tools an interface of its own for the drive list. A factory registered with
 * QAccessible answers for that class alone, and the interface it makes reads everything live from
 * the widget, holding no state that could go stale.
 */
#include "window/DriveListAccessible.h"

#include "window/DriveList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// A combo box as Qt presents one (its list of drives as its child, opened by its action), named
// by the widget's accessible name. The drive is its value and, since AT-SPI carries no text
// value for a combo box, its description.
class DriveListAccessible final : public QAccessibleWidget {
public:
    explicit DriveListAccessible(DriveList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        // The popup's view is the one child, and indexOfChild must give back 0 for the same
        // object, so that a tool can walk down and up again.
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        // Other kinds, the name among them, are left to the base class.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return List()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // An open popup counts as expanded; doAction tests the same visibility, so what it does
        // agrees with the state announced.
        state.expanded = List()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Both actions toggle: they close an open popup and open a closed one.
        if (action == showMenuAction() || action == pressAction()) {
            if (List()->view()->isVisible())
                List()->hidePopup();
            else
                List()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the factory builds this interface only for a DriveList.
    DriveList* List() const { return static_cast<DriveList*>(widget()); }
};

QAccessibleInterface* DriveListInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(DriveList::staticMetaObject.className()))
        return new DriveListAccessible(static_cast<DriveList*>(object));
    // Null tells Qt to go on asking for an interface elsewhere, so other widgets keep theirs.
    return nullptr;
}

} // namespace

void InstallDriveListAccessibility() {
    // The initialiser of a local static runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(DriveListInterface);
        return true;
    }();
    (void)installed;
}
