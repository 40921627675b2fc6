#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string_view>

// What tolvane-meta read from one file. Empty texts and zero numbers are values the file does
// not have; unreadable is set when a reader failed on the file, crashed or timed out on it.
// sources holds the wire::Source bits that were read.
struct FileMetadata {
    std::uint8_t sources = 0;
    bool unreadable = false;
    QDateTime taken;
    QString camera;
    int width = 0;
    int height = 0;
    QString artist;
    QString album;
    QString title;
    int year = 0;
    int track = 0;
};

// A reply body of the helper; false when it is malformed.
bool ParseReply(std::string_view body, std::uint8_t sources, FileMetadata& out);

// The file's size and modification time, which say whether what was read still holds.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
    bool valid() const { return size >= 0; }
    QDateTime Modified() const;
};

// An invalid stamp when the file cannot be looked at.
FileStamp StampOf(const QString& path);
