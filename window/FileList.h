#pragma once

#include "sources/FolderListing.h"

class FolderReads;

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// File1, the invisible file list: the files of Path that match Pattern, in natural order.
// Setting either relists; the listing is read from disk when it is first asked for after the
// change, so the path change and the pattern reset that follow each other on a change of
// folder cost one read of the folder, not two: the one in `reads` that the folder list made when
// it opened the folder, until the file list has listed from it; a relist after that reads the
// folder anew. PathChange is raised inside SetPath when the
// path changes, and only then; a pattern change raises nothing.
class FileList : public QObject {
    Q_OBJECT

public:
    explicit FileList(FolderReads& reads, QObject* parent = nullptr);

    QString Path() const { return path; }
    void SetPath(const QString& folder);
    QString Pattern() const { return pattern; }
    void SetPattern(const QString& newPattern);
    // The listing is let go once the rows are made from it, so that a big folder's names are not
    // held once more, and the held read lets its files' identities go, which the rows carry now
    // (FolderReads::Listed): the read still serves the conflict check, and the next listing is
    // made from a new read. Also after a batch, whose moves the read follows (Renamed).
    void ReleaseListing() const;

    int ListCount() const { return int(Names().size()); }
    QString List(int index) const { return Names().at(index); }
    const std::vector<QString>& Names() const { return Files().names; }
    // The names with those whose stored bytes are not valid text (see ListFolderFiles).
    const FolderFiles& Files() const;

signals:
    void PathChange();

private:
    void Relist();

    FolderReads& reads;
    QString path;
    QString pattern = "*.*";
    mutable std::optional<FolderFiles> listing;
    mutable bool listed = false; // a listing was made from the held read since the last relist
};
