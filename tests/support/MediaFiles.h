#pragma once

// Photo and music files made in the tests: real JPEGs (Qt's encoder) with Exif written by
// Exiv2, and MP3 and FLAC files with tags written by TagLib.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTest>

#include <exiv2/exiv2.hpp>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/xiphcomment.h>

// Exif texts: a date is "YYYY:MM:DD HH:MM:SS"; an empty text writes no tag.
struct PhotoTags {
    QString taken;
    QString digitized;
    QString model;
};

inline void PutJpeg(const QString& path, int width, int height, const PhotoTags& tags = {}) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "JPEG"));
    if (tags.taken.isEmpty() && tags.digitized.isEmpty() && tags.model.isEmpty())
        return;
    auto photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    Exiv2::ExifData exif;
    if (!tags.taken.isEmpty())
        exif["Exif.Photo.DateTimeOriginal"] = tags.taken.toStdString();
    if (!tags.digitized.isEmpty())
        exif["Exif.Photo.DateTimeDigitized"] = tags.digitized.toStdString();
    if (!tags.model.isEmpty())
        exif["Exif.Image.Model"] = tags.model.toStdString();
    photo->setExifData(exif);
    photo->writeMetadata();
}

struct MusicTags {
    QString artist;
    QString album;
    QString title;
    int year = 0;
    int track = 0;
};

inline void SetTags(TagLib::Tag& tag, const MusicTags& tags) {
    tag.setArtist(TagLib::String(tags.artist.toStdString(), TagLib::String::UTF8));
    tag.setAlbum(TagLib::String(tags.album.toStdString(), TagLib::String::UTF8));
    tag.setTitle(TagLib::String(tags.title.toStdString(), TagLib::String::UTF8));
    tag.setYear(unsigned(tags.year));
    tag.setTrack(unsigned(tags.track));
}

// A few silent MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz) with an ID3v2 tag, or with an
// ID3v1 tag alone.
inline void PutMp3(const QString& path, const MusicTags& tags, bool id3v1Only = false) {
    QByteArray frames;
    for (int i = 0; i < 8; ++i)
        frames += QByteArray::fromHex("FFFB9000") + QByteArray(413, '\0');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(frames);
    file.close();
    TagLib::MPEG::File mp3(QFile::encodeName(path).constData());
    QVERIFY(mp3.isValid());
    if (id3v1Only) {
        SetTags(*mp3.ID3v1Tag(true), tags);
        QVERIFY(mp3.save(TagLib::MPEG::File::ID3v1));
    } else {
        SetTags(*mp3.ID3v2Tag(true), tags);
        QVERIFY(mp3.save(TagLib::MPEG::File::ID3v2));
    }
}

// A FLAC stream header (44.1 kHz, stereo, 16 bits, no frames) with a Vorbis comment.
inline void PutFlac(const QString& path, const MusicTags& tags) {
    QByteArray flac("fLaC");
    flac += QByteArray::fromHex("80000022"); // the last block: STREAMINFO, 34 bytes
    flac += QByteArray::fromHex("10001000000000000000");
    flac += QByteArray::fromHex("0AC442F000000000"); // 44100 Hz, 2 channels, 16 bits, 0 samples
    flac += QByteArray(16, '\0');                    // MD5
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(flac);
    file.close();
    TagLib::FLAC::File music(QFile::encodeName(path).constData());
    QVERIFY(music.isValid());
    SetTags(*music.xiphComment(true), tags);
    QVERIFY(music.save());
}
