#pragma once

#include <QString>

// A file's move by a batch (or back, by its undo) in the listed folder: the name it had and the
// name it got. The moves of a batch of 100,000 files are held at once, so they keep nothing else.
struct FileMove {
    QString oldName;
    QString newName;
    bool operator==(const FileMove&) const = default;
};
