#include "renaming/SearchReplace.h"

#include "rows/RenameListModel.h"

#include <QCoreApplication>

namespace {

void ReplaceAllIn(QString& text, const QString& search, const QString& replace) {
    if (!search.isEmpty())
        text.replace(search, replace, Qt::CaseSensitive);
}

} // namespace

QString ReplaceAll(const QString& text, const QString& search, const QString& replace) {
    QString result = text;
    ReplaceAllIn(result, search, replace);
    return result;
}

void SearchAndReplace(RenameListModel& list, const QString& search, const QString& replace,
                      const ReplaceProgress& progress) {
    std::vector<RenameRow>& rows = list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A cut name is not the name the rules gave: replacing in it could make a name that
        // looks valid but is no result of them.
        if (!rows[i].newNameCut)
            ReplaceAllIn(rows[i].newName, search, replace);
        progress(int(i + 1));
    }
    list.NewNamesChanged();
}

Message SearchReplaceFinishedMessage() {
    return {QCoreApplication::translate("SearchReplace", "Search and Replace Finished"),
            QCoreApplication::translate("SearchReplace", "Search and Replace status"),
            MessageIcon::Information};
}
