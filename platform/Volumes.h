#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The volumes the drive list offers: what a file manager's side bar shows (the root file
// system, /home where it is separate, removable and other block-device file systems), never
// pseudo file systems, bind mounts of a part of a tree or the system's own mount points.
struct Volume {
    QString mountPoint; // absolute, no trailing "/" but for the root
    QString label;      // empty when the file system has none
};

// The mount point, followed by " [label]" where the volume has a label.
QString DriveText(const Volume& volume);

// The volumes of a /proc/self/mountinfo text, the root first, then in mount-point order.
// labelOf gives the label of a mount source such as "/dev/sdb1" (empty for none).
std::vector<Volume> VolumesFromMountInfo(const QByteArray& mountInfo,
                                         const std::function<QString(const QString&)>& labelOf);

// The volumes mounted now, labelled from /dev/disk/by-label. Never empty: the root is always
// there, even when /proc cannot be read.
std::vector<Volume> MountedVolumes();
