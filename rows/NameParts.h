#pragma once

#include <QString>
#include <QStringView>

// The split of a name into base and extension, for the case rules, the template and the
// extension filter alike: the base runs up to and including the last "."; a name without a dot
// has an empty base and is all extension.

// A plain loop from the end, inline: the extension is short, and a preview pass asks this of
// every row.
inline qsizetype BaseLengthOf(QStringView name) {
    for (qsizetype i = name.size(); i > 0; --i) {
        if (name[i - 1] == u'.')
            return i;
    }
    return 0;
}

struct NameParts {
    QString base;
    QString extension;
};

inline NameParts SplitName(const QString& name) {
    const qsizetype baseLength = BaseLengthOf(name);
    return {name.first(baseLength), name.sliced(baseLength)};
}
