/*
 * Checks how Linux mount table text becomes the list of drives and how one drive is written. Each
 * data row goes through VolumesFromMountInfo() with a fixed label lookup, and Texts() joins the
 * result into one string to compare. The input is literal text, so the rows do not describe the
 * mounts of the machine that runs them.
 */
#include "platform/Volumes.h"

#include <QTest>

class VolumesTest : public QObject {
    Q_OBJECT

private slots:
    void volumesFromMountInfo_data();
    void volumesFromMountInfo();
    void driveText();
};

namespace {

const char* const rootLine = "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n";

// Joining in list order lets one comparison check the order as well as the contents.
QString Texts(const std::vector<Volume>& volumes) {
    QStringList texts;
    for (const Volume& volume : volumes) {
        texts << DriveText(volume);
    }
    return texts.join('|');
}

} // namespace

void VolumesTest::volumesFromMountInfo_data() {
    QTest::addColumn<QByteArray>("mountInfo");
    QTest::addColumn<QString>("expected");

    QTest::newRow("root/alone") << QByteArray(rootLine) << "/";
    // Empty input must still offer the root.
    QTest::newRow("root/unreadable-proc") << QByteArray() << "/";
    QTest::newRow("root/labelled")
        << QByteArray("28 1 8:1 / / rw - ext4 /dev/sda1 rw\n") << "/ [System]";
    QTest::newRow("home/separate")
        << QByteArray(rootLine).append("40 28 8:2 / /home rw - ext4 /dev/sda2 rw\n")
        << "/|/home [Home]";
    // The table writes a blank as the octal escape \040, which must be decoded in the path. The
    // label comes from the lookup for /dev/sdb1, not from the folder name.
    QTest::newRow("removable/run-media")
        << QByteArray(rootLine).append(
               "50 28 8:17 / /run/media/ann/USB\\040STICK rw - vfat /dev/sdb1 rw\n")
        << "/|/run/media/ann/USB STICK [USB STICK]";
    // The tmpfs at /mnt/tools is left out although its place is an ordinary one.
    QTest::newRow("pseudo/left-out")
        << QByteArray("22 28 0:21 / /proc rw - proc proc rw\n")
               .append(rootLine)
               .append("29 28 0:26 / /mnt/tools ro - tmpfs tmpfs ro\n")
               .append("32 23 0:29 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n")
        << "/";
    // Both lines name a real disk with ext4, so here the mount point must decide.
    QTest::newRow("system/left-out")
        << QByteArray(rootLine)
               .append("41 28 8:3 / /boot rw - ext4 /dev/sda3 rw\n")
               .append("42 28 254:0 / /etc/hosts rw - ext4 /dev/vda rw\n")
        << "/";
    // The fourth field is /srv/data instead of /, so the mount shows only part of a file system.
    QTest::newRow("bind/part-of-tree-left-out")
        << QByteArray(rootLine).append("43 28 254:0 /srv/data /mnt/data rw - ext4 /dev/vda rw\n")
        << "/";
    QTest::newRow("order/by-mount-point")
        << QByteArray(rootLine)
               .append("44 28 8:33 / /mnt/zeta rw - ext4 /dev/sdc1 rw\n")
               .append("45 28 8:49 / /mnt/alpha rw - ext4 /dev/sdd1 rw\n")
        << "/|/mnt/alpha|/mnt/zeta";
    // The tmpfs hides the disk mounted earlier at the same place and is itself left out, so
    // /mnt/disk must vanish rather than fall back to /dev/sdc1.
    QTest::newRow("over-mount/last-wins")
        << QByteArray(rootLine)
               .append("46 28 8:33 / /mnt/disk rw - ext4 /dev/sdc1 rw\n")
               .append("47 46 0:50 / /mnt/disk rw - tmpfs tmpfs rw\n")
        << "/";
    // The number of fields before the lone dash varies, so type and source must be found from the
    // dash, not by a fixed position.
    QTest::newRow("optional-fields/skipped")
        << QByteArray(rootLine).append(
               "48 28 8:49 / /mnt/shared rw shared:7 master:2 - ext4 /dev/sdd1 rw\n")
        << "/|/mnt/shared";
}

void VolumesTest::volumesFromMountInfo() {
    QFETCH(QByteArray, mountInfo);
    QFETCH(QString, expected);
    // Labels are looked up by device; an unknown one gives an empty label, and the brackets are
    // then omitted.
    const auto labelOf = [](const QString& source) {
        if (source == "/dev/sda1") {
            return QString("System");
        }
        if (source == "/dev/sda2") {
            return QString("Home");
        }
        return source == "/dev/sdb1" ? QString("USB STICK") : QString();
    };
    QCOMPARE(Texts(VolumesFromMountInfo(mountInfo, labelOf)), expected);
}

void VolumesTest::driveText() {
    QCOMPARE(DriveText({"/media/ann/CAMERA", "EOS_DIGITAL"}), "/media/ann/CAMERA [EOS_DIGITAL]");
    QCOMPARE(DriveText({"/home", ""}), "/home");
}

QTEST_GUILESS_MAIN(VolumesTest)
#include "VolumesTest.moc"
