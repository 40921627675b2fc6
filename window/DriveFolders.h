#pragma once

#include "platform/Volumes.h"

#include <QString>

#include <vector>

// The drives of this run and the current folder of each: the last folder opened on it, at
// first its mount point (or the start folder, for the volume that holds it). The drive list
// and the folder list share one, as the system's per-drive current folder is shared.
class DriveFolders {
public:
    DriveFolders(std::vector<Volume> volumes, const QString& startFolder);

    const std::vector<Volume>& Volumes() const { return volumes; }

    // The volume whose mount point holds the folder most closely, -1 when none does.
    int VolumeOf(const QString& folder) const;
    // The volume whose drive text or mount point is exactly `text`, -1 when none is.
    int VolumeNamed(const QString& text) const;

    QString CurrentFolder(int volume) const { return currentFolders.at(volume); }
    void Remember(const QString& folder);

private:
    std::vector<Volume> volumes;
    std::vector<QString> currentFolders;
};
