#include "platform/StartFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The start folder is taken by its bytes: one whose name is not text is refused, never taken
// for the folder its text would name.
class StartFolderTest : public QObject {
    Q_OBJECT

private slots:
    void folderNotTextIsRefusedNotItsLookAlike() {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(QDir(dir.path()).canonicalPath());
        const QByteArray notText = root + "/\xff";
        QCOMPARE(::mkdir(notText.constData(), 0755), 0);
        // The look-alike: the folder named by U+FFFD's own bytes, which "\xff" reads as.
        QCOMPARE(::mkdir((root + "/\xef\xbf\xbd").constData(), 0755), 0);
        const QString before = QDir::currentPath();
        QCOMPARE(::chdir(notText.constData()), 0);
        const StartFolder start = CurrentStartFolder();
        QDir::setCurrent(before);
        QCOMPARE(start.path, QString());
        QCOMPARE(start.refusal, "The folder " + QFile::decodeName(root) +
                                    "/\uFFFD cannot be opened: its name is not valid text in this "
                                    "system's encoding, and the text it reads as could name "
                                    "another folder.");
    }

    void textFolderIsTaken() {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath() + "/Zoë \uFFFD real";
        QVERIFY(QDir().mkdir(folder));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        const StartFolder start = CurrentStartFolder();
        QDir::setCurrent(before);
        // U+FFFD stored as its own bytes is text: that folder is the one it names.
        QCOMPARE(start.path, folder);
        QCOMPARE(start.refusal, QString());
    }
};

QTEST_GUILESS_MAIN(StartFolderTest)
#include "StartFolderTest.moc"
