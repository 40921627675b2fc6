/*
 * Fills a combo box in the order DriveFolders keeps its volumes, so a volume's index is also its
 * item's index.
 */
#include "window/DriveList.h"

#include "window/DriveFolders.h"

#include <QSignalBlocker>

DriveList::DriveList(const DriveFolders& driveFolders, QWidget* parent)
    : ChoiceBox(parent)
    , drives(driveFolders) {
    for (const Volume& volume : drives.Volumes()) {
        addItem(DriveText(volume));
    }
    // Connected after the filling: the first item added becomes current, which would raise Change.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

void DriveList::SetDrive(const QString& text) {
    const int volume = drives.VolumeNamed(text);
    if (volume >= 0) {
        setCurrentIndex(volume);
    }
}

void DriveList::ShowVolumeOf(const QString& folder) {
    const int volume = drives.VolumeOf(folder);
    if (volume >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(volume);
    }
}
