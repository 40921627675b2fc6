#pragma once

// Folders of empty files named as a camera numbers them (IMG_0.jpg, IMG_1.jpg, ...), for the
// benchmarks that plan and start batches over a folder outside the window.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

inline bool MakeNumberedFiles(const QString& folder, int count) {
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    for (int i = 0; i < count; ++i) {
        const QByteArray name = prefix + "IMG_" + QByteArray::number(i) + ".jpg";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

} // namespace bench
