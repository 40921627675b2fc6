#pragma once

#include <QComboBox>

// A combo box that holds a fixed list of choices (the drive list, the case choice), announced
// to assistive tools by its accessible name ("Drive", "Filename Case") with its choice as its
// value. Qt's own interface for a combo box on this platform gives the current text as its
// name and expects a label beside it, which these have not.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent = nullptr);
};
