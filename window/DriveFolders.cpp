/*
 * Keeps one current folder per volume, both lists sharing the volume's index. A folder belongs to
 * the longest mount point that holds it, and one that no volume holds is not remembered.
 */
#include "window/DriveFolders.h"

namespace {

bool Holds(const QString& mountPoint, const QString& folder) {
    // The added "/" keeps /mnt/usb from holding /mnt/usb2; the root needs its own test, as no
    // clean path starts with "//".
    return mountPoint == "/" || folder == mountPoint || folder.startsWith(mountPoint + '/');
}

} // namespace

DriveFolders::DriveFolders(std::vector<Volume> volumeList, const QString& startFolder)
    : volumes(std::move(volumeList)) {
    for (const Volume& volume : volumes) {
        currentFolders.push_back(volume.mountPoint);
    }
    // Needs the mount points in place, since it overwrites an entry by index.
    Remember(startFolder);
}

int DriveFolders::VolumeOf(const QString& folder) const {
    int best = -1;
    for (int i = 0; i < int(volumes.size()); ++i) {
        const QString& mountPoint = volumes[i].mountPoint;
        if (Holds(mountPoint, folder) &&
            (best < 0 || mountPoint.size() > volumes[best].mountPoint.size())) {
            best = i;
        }
    }
    return best;
}

int DriveFolders::VolumeNamed(const QString& text) const {
    for (int i = 0; i < int(volumes.size()); ++i) {
        if (DriveText(volumes[i]) == text || volumes[i].mountPoint == text) {
            return i;
        }
    }
    return -1;
}

void DriveFolders::Remember(const QString& folder) {
    const int volume = VolumeOf(folder);
    if (volume >= 0) {
        currentFolders[volume] = folder;
    }
}
