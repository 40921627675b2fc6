#pragma once

#include <QGroupBox>

// A frame whose title sits on its top border line, the line broken behind the text, so the
// controls placed a line below the frame's top edge never meet a border. Most styles draw a
// group box's border below its title instead, across the first row of such controls.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit CaptionFrame(const QString& title, QWidget* parent = nullptr);

    // Where the title is drawn, in the frame's coordinates.
    QRect TitleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
