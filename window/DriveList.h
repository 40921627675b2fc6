#pragma once

#include "window/ChoiceBox.h"

class DriveFolders;

// Drive1: the volumes, each shown by its drive text. Change is raised inside every change of
// the selected drive, by the user or by SetDrive, and only then.
class DriveList : public ChoiceBox {
    Q_OBJECT

public:
    DriveList(const DriveFolders& drives, QWidget* parent = nullptr);

    QString Drive() const { return currentText(); }
    // Selects the volume that `text` names; a text that names none changes nothing.
    void SetDrive(const QString& text);
    // Shows the volume that holds the folder without raising Change: the folder list moved
    // there itself.
    void ShowVolumeOf(const QString& folder);

signals:
    void Change();

private:
    const DriveFolders& drives;
};
