#include "window/ChoiceBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

// A combo box as Qt presents one (its list of choices as its child, opened by its action), named
// by the widget's accessible name. The choice is its value and, since AT-SPI carries no text
// value for a combo box, its description.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(ChoiceBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        // What the box shows: its choice, or its placeholder while nothing is chosen.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return List()->currentIndex() >= 0 ? List()->currentText() : List()->placeholderText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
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
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboBoxInterface(const QString&, QObject* object) {
    auto* choices = qobject_cast<ChoiceBox*>(object);
    return choices ? new NamedComboBox(choices) : nullptr;
}

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent)
    : QComboBox(parent) {
    // Before any item is added: adding the first one may already ask for the interface.
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboBoxInterface);
        return true;
    }();
    (void)installed;
}
