#pragma once

#include <QString>
#include <QStringView>

// Where a name's base ends: the base runs up to and including the last "."; a name without a
// dot has an empty base and is all extension. A plain loop from the end, inline: the extension
// is short, and a pass asks this of every row.
inline qsizetype BaseLengthOf(QStringView name) {
    for (qsizetype i = name.size(); i > 0; --i) {
        if (name[i - 1] == u'.')
            return i;
    }
    return 0;
}

// A new name between two steps of its pipeline: its text and where its base ends, when the step
// that wrote it knew that at no cost; otherwise the next step that needs it looks.
struct NameView {
    static constexpr qsizetype kBaseNotLooked = -1;

    QStringView text;
    qsizetype knownBaseLength = kBaseNotLooked;

    qsizetype BaseLength() const {
        return knownBaseLength != kBaseNotLooked ? knownBaseLength : BaseLengthOf(text);
    }
};
