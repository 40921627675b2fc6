#include "window/FolderReads.h"

#include "sources/FolderListing.h"

#include <QFile>
#include <QHash>

const DirectoryListing& FolderReads::Of(const QString& wanted) {
    return *Shared(wanted);
}

std::shared_ptr<const DirectoryListing> FolderReads::Shared(const QString& wanted) {
    if (!read || wanted != folder) {
        folder = wanted;
        // Let go before the new read is made, so that the two are never held at once.
        read.reset();
        watch = FolderWatch::Start(QFile::encodeName(folder).toStdString());
        read = std::make_shared<DirectoryListing>(SortedRead(folder));
        listable = true;
        followedBatch = false;
    }
    return read;
}

std::shared_ptr<const DirectoryListing> FolderReads::Current(const QString& wanted,
                                                             const FileIdentity& identity) const {
    if (!read || wanted != folder || followedBatch || !watch.Unchanged(identity))
        return nullptr;
    return read;
}

const DirectoryListing& FolderReads::InOrder(const QString& wanted) {
    if (!listable)
        read.reset();
    return Of(wanted);
}

void FolderReads::Listed(const QString& listedFolder) {
    if (!read || listedFolder != folder)
        return;
    listable = false;
    if (read.use_count() == 1)
        read->files = {};
}

void FolderReads::Forget() {
    read.reset();
}

void FolderReads::Renamed(const QString& renamedIn, const std::vector<FileMove>& renamed) {
    if (!read || renamedIn != folder)
        return;
    listable = false;
    // The read follows the batch's own renames, but what others did meanwhile it cannot tell:
    // the watch went when the batch began.
    followedBatch = true;
    // A holder of the read (the conflict index, which views its characters) keeps it as it was.
    if (read.use_count() > 1)
        read = std::make_shared<DirectoryListing>(*read);
    std::vector<QString>& names = read->names;
    // The rows of a batch come in list order unless some waited on others, and the list is in
    // the read's order: one walk then finds every old name. A step's old name is never the new
    // name of another (that file had to move first), so the names may take their new names in
    // any order. Walked by pointers: with an index, both sizes were read again at each name,
    // past the opaque assignment, a third of the walk.
    const FileMove* move = renamed.data();
    const FileMove* const lastMove = move + renamed.size();
    QString* const lastName = names.data() + names.size();
    for (QString* name = names.data(); name != lastName && move != lastMove; ++name) {
        if (*name == move->oldName)
            *name = (move++)->newName;
    }
    std::size_t next = std::size_t(move - renamed.data());
    if (next == renamed.size())
        return;
    QHash<QStringView, std::size_t> at;
    at.reserve(qsizetype(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        at.insert(names[i], i);
    std::vector<std::pair<std::size_t, const QString*>> changes;
    for (; next < renamed.size(); ++next) {
        const auto found = at.constFind(renamed[next].oldName);
        if (found != at.cend())
            changes.emplace_back(found.value(), &renamed[next].newName);
    }
    // The keys are views of the names: they change only once every lookup is done.
    for (const auto& [index, newName] : changes)
        names[index] = *newName;
}

void FolderReads::RenamingBegins(const QString& renamedIn) {
    if (renamedIn != folder)
        return;
    followedBatch = true;
    watch = {};
}

void FolderReads::Forget(const QString& readFolder) {
    if (readFolder == folder)
        read.reset();
}
