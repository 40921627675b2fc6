/*
 * Checks which folders PrepareScriptFolder takes for private scripts. A missing one is made,
 * parent included, with access for its owner alone, and is taken again on the next call. Something
 * already there in the wrong form is refused with a reason in the error text.
 */
#include "platform/ScriptFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class ScriptFolderTest : public QObject {
    Q_OBJECT

private slots:
    void createdPrivate() {
        QTemporaryDir dir;
        const QString path = dir.filePath("share/Tolvane");
        const ScriptFolder folder = PrepareScriptFolder(path);
        QCOMPARE(folder.error, QString());
        QCOMPARE(folder.path, path);
        // Qt reports the owner's rights and the current user's rights as separate flags, so mode
        // 0700 on one's own folder shows both sets. The mask keeps the group and other flags as
        // well, which must be clear.
        QCOMPARE(QFileInfo(path).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(PrepareScriptFolder(path).error, QString()); // once made, it is used again
    }

    void refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("link") << "link"
                              << "it is a link, which could lead anywhere.";
        QTest::newRow("file") << "file"
                              << "it is not a folder.";
        QTest::newRow("open-to-others") << "mode-755"
                                        << "other users have access to it (mode 0755, not 0700).";
        QTest::newRow("other-owner") << "owner"
                                     << "it belongs to another user.";
    }
    void refused() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("Tolvane");
        const QByteArray name = QFile::encodeName(path);
        if (kind == "link") {
            QVERIFY(QDir().mkdir(dir.filePath("elsewhere")));
            QVERIFY(QFile::link(dir.filePath("elsewhere"), path));
        } else if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            // Both remaining kinds start as a private folder of the current user, so the one
            // change that follows is what gets it refused. Changing the mode takes chmod, since
            // mkdir's mode is cut by the umask; giving the folder away takes the privilege to
            // change owners.
            QCOMPARE(::mkdir(name.constData(), 0700), 0);
            if (kind == "mode-755")
                QCOMPARE(::chmod(name.constData(), 0755), 0);
            else
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        }
        QCOMPARE(PrepareScriptFolder(path).error,
                 QString("The private script folder %1 is not used: %2").arg(path, why));
    }
};

QTEST_GUILESS_MAIN(ScriptFolderTest)
#include "ScriptFolderTest.moc"
