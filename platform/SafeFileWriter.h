#pragma once

#include "platform/system/Durability.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FileOperations;

// Writes a whole file so that what stands at its path is never followed: the bytes go into a new
// file beside it (O_CREAT|O_EXCL|O_NOFOLLOW), are written (and flushed to disk), and the new file
// is then renamed over the path. A link planted at the path is replaced, not written through;
// QSaveFile follows such a link. On failure the target is left as it was and no temporary file
// remains. Returns an empty text on success, else a message that names the file and the reason.
QString WriteFileSafely(const QString& targetPath, const QByteArray& content, FileOperations& ops,
                        Durability durability = Durability::Flushed, int mode = 0644);

// The same for content made a block at a time, so that a big file is never whole in memory:
// `nextBlock` appends the next block to the (emptied) buffer it is given and answers whether
// more follow.
using ContentBlocks = std::function<bool(QByteArray& block)>;
QString WriteFileSafely(const QString& targetPath, const ContentBlocks& nextBlock,
                        FileOperations& ops, Durability durability = Durability::Flushed,
                        int mode = 0644);
