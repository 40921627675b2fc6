#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

// Files on a real temp folder, as the tests that rename or write files set them up and read
// them back.

inline void Put(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

inline QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each file of the folder as "name=content", hidden ones too, so a temporary name left behind
// shows.
inline QStringList Contents(const QString& folder) {
    QStringList result;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(folder + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return {"<unreadable " + name + ">"};
        result << name + "=" + QString::fromUtf8(file.readAll());
    }
    return result;
}
