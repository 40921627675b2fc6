#include "sources/ExtensionFilter.h"

#include "rows/NameParts.h"

#include <QSet>

QStringList ExtensionEntries(const std::vector<QString>& names) {
    QStringList entries{QStringLiteral("*")};
    QSet<QString> seen{entries.first()};
    for (const QString& name : names) {
        QString extension = name.sliced(BaseLengthOf(name)).toUpper();
        if (!seen.contains(extension)) {
            seen.insert(extension);
            entries.append(std::move(extension));
        }
    }
    return entries;
}

QString PatternForEntry(const QString& comboText) {
    return QStringLiteral("*.") + comboText;
}
