/*
 * Lists the root first, then the mounts of block devices outside the system's folders, in the
 * order of their paths. MountedVolumes gathers the label links and the text of mountinfo;
 * VolumesFromMountInfo parses that text and asks for each label through the function it is given,
 * so it reads no file or device itself. The two decoders undo different escapes, one for
 * mountinfo's fields and one for udev's link names.
 */
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <map>

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in paths as three octal digits.
QString DecodeMountField(const QByteArray& field) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // i + 3 is the escape's last digit and must lie within the field. "\040" gives 32, a
        // blank; digits that are not octal leave the backslash as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                bytes.append(char(code));
                i += 3;
                continue;
            }
        }
        bytes.append(field[i]);
    }
    return QFile::decodeName(bytes);
}

// udev names /dev/disk/by-label entries with "\x20" and the like for unsafe characters.
QString DecodeUdevName(const QString& name) {
    QByteArray bytes = QFile::encodeName(name);
    QByteArray decoded;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Here two hex digits follow the "x", so "My\x20Disk" reads "My Disk".
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            bool ok = false;
            const int code = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                decoded.append(char(code));
                i += 3;
                continue;
            }
        }
        decoded.append(bytes[i]);
    }
    return QFile::decodeName(decoded);
}

bool IsUnder(const QString& path, const QString& folder) {
    // The added slash keeps neighbours out: "/run" covers "/run/lock" but not "/runner".
    return path == folder || path.startsWith(folder + '/');
}

// Mount points that belong to the system, not to the user, even when a block device backs them.
bool IsSystemMountPoint(const QString& mountPoint) {
    // Must come before the list, whose "/run" would take in the removable drives mounted here.
    if (IsUnder(mountPoint, "/run/media")) {
        return false;
    }
    static const char* const systemFolders[] = {"/proc", "/sys", "/dev", "/run",  "/boot",
                                                "/etc",  "/usr", "/var", "/snap", "/tmp"};
    return std::any_of(std::begin(systemFolders), std::end(systemFolders),
                       [&](const char* folder) { return IsUnder(mountPoint, folder); });
}

} // namespace

QString DriveText(const Volume& volume) {
    return volume.label.isEmpty() ? volume.mountPoint
                                  : volume.mountPoint + " [" + volume.label + "]";
}

std::vector<Volume> VolumesFromMountInfo(const QByteArray& mountInfo,
                                         const std::function<QString(const QString&)>& labelOf) {
    // Later mounts over the same point hide earlier ones, so the last entry for a point wins.
    std::map<QString, QString> sourceByMountPoint;
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        // Optional fields of varying number stand before the lone "-", so the source is found from
        // there: in "36 35 98:0 / /mnt/data rw - ext4 /dev/sdb1 rw" the separator is field 6 and
        // the source field 8. The empty line after the last line break is dropped here too.
        if (fields.size() < 5 || separator < 6 || separator + 2 >= fields.size()) {
            continue;
        }
        const QString root = DecodeMountField(fields[3]);
        const QString mountPoint = DecodeMountField(fields[4]);
        const QString source = DecodeMountField(fields[separator + 2]);
        if (mountPoint == "/") {
            sourceByMountPoint[mountPoint] = source;
            continue;
        }
        // A root other than "/" means that only a part of a file system is mounted here, as a bind
        // mount of a subfolder does.
        if (root != "/" || !source.startsWith("/dev/") || IsSystemMountPoint(mountPoint)) {
            // A mount that is not listed still hides what was mounted there before: a tmpfs over
            // /mnt/data takes out the earlier /dev/sdb1.
            sourceByMountPoint.erase(mountPoint);
            continue;
        }
        sourceByMountPoint[mountPoint] = source;
    }
    // The root is put in beforehand, so it is listed even when the text is empty; the loop only
    // adds its label.
    std::vector<Volume> volumes{{"/", {}}};
    for (const auto& [mountPoint, source] : sourceByMountPoint) {
        const QString label = labelOf ? labelOf(source) : QString();
        if (mountPoint == "/") {
            volumes.front().label = label;
        } else {
            volumes.push_back({mountPoint, label});
        }
    }
    return volumes;
}

std::vector<Volume> MountedVolumes() {
    QHash<QString, QString> labelByDevice;
    const QDir byLabel("/dev/disk/by-label");
    // The links lead to device nodes, which Qt lists only with the System filter.
    for (const QFileInfo& link : byLabel.entryInfoList(QDir::System | QDir::Files)) {
        labelByDevice.insert(link.canonicalFilePath(), DecodeUdevName(link.fileName()));
    }
    QFile mountInfo("/proc/self/mountinfo");
    QByteArray text;
    if (mountInfo.open(QIODevice::ReadOnly)) {
        text = mountInfo.readAll();
    }
    return VolumesFromMountInfo(text, [&](const QString& source) {
        // Both the label links and the sources are resolved to the real device, so a source that
        // is itself a link, such as one under /dev/mapper, still finds its label.
        const QString device = QFileInfo(source).canonicalFilePath();
        return device.isEmpty() ? QString() : labelByDevice.value(device);
    });
}
