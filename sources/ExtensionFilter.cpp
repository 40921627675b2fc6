#include "sources/ExtensionFilter.h"

#include "rows/NameParts.h"

#include <QSet>

QStringList ExtensionEntries(const std::vector<QString>& names) {
    QStringList entries{QStringLiteral("*")};
    QSet<QString> seen{entries.first()};
    // Names of one kind come in runs (a folder of photos): an extension spelt as the one before
    // it is that entry again, found without making its upper-case copy.
    QStringView previous;
    bool first = true;
    for (const QString& name : names) {
        const QStringView raw = QStringView(name).sliced(BaseLengthOf(name));
        if (!first && raw == previous)
            continue;
        first = false;
        previous = raw;
        QString extension = raw.toString().toUpper();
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
