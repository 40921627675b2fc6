#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

// The files of a drop from a file manager (text/uri-list), as the arguments they would be on the
// command line: each local file's path from the exact bytes of its URL, so a name that is not
// valid text reads as it would from argv. A drop that holds anything but local files (a web
// address, a file of a remote folder) gives no files: it names nothing this program can rename.
QStringList DroppedFiles(const QList<QUrl>& urls);
