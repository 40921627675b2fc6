#include "sources/DroppedFiles.h"

#include "platform/ProgramArguments.h"

QStringList DroppedFiles(const QList<QUrl>& urls) {
    QStringList files;
    for (const QUrl& url : urls) {
        const QString host = url.host();
        if (!url.isLocalFile() || !(host.isEmpty() || host == QLatin1String("localhost"))) {
            return {};
        }
        // QUrl keeps bytes that are no UTF-8 percent-encoded; toLocalFile() would make them U+FFFD.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        files << ArgumentText(path);
    }
    return files;
}
