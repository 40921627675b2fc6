#include "renaming/SearchReplace.h"

#include "preview/RenameListModel.h"

#include <QCoreApplication>

QString ReplaceAll(const QString& text, const QString& search, const QString& replace) {
    if (search.isEmpty())
        return text;
    QString result = text;
    return result.replace(search, replace, Qt::CaseSensitive);
}

void SearchAndReplace(RenameListModel& list, const QString& search, const QString& replace,
                      const ReplaceProgress& progress) {
    std::vector<RenameRow>& rows = list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!search.isEmpty())
            rows[i].newName.replace(search, replace, Qt::CaseSensitive);
        progress(int(i + 1));
    }
    list.NewNamesChanged();
}

Message SearchReplaceFinishedMessage() {
    return {QCoreApplication::translate("SearchReplace", "Search and Replace Finished"),
            QCoreApplication::translate("SearchReplace", "Search and Replace status"),
            MessageIcon::Information};
}
