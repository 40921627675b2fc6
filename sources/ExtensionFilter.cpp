#include "sources/ExtensionFilter.h"

#include <QSet>

QString ExtensionOf(const QString& name) {
    return name.mid(name.lastIndexOf(u'.') + 1);
}

QStringList ExtensionEntries(const std::vector<QString>& names) {
    QStringList entries{QStringLiteral("*")};
    QSet<QString> seen{entries.first()};
    for (const QString& name : names) {
        QString extension = ExtensionOf(name).toUpper();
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
