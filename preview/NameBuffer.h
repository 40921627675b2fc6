#pragma once

#include "platform/system/NewNameCheck.h"
#include "rows/NameParts.h"

#include <QString>
#include <QStringView>

// Names as the file system stores them are at most 255 bytes, and every UTF-16 unit takes at
// least one byte there: a name of more units is too long whatever it holds. Building a name
// stops one unit past this, which bounds what any template can cost a row; the row keeps the
// cut name, still too long, and its check gives the reason.
constexpr qsizetype kLongestNameUnits = kLongestNameBytes;

// Cuts a name that passed kLongestNameUnits to one unit past it; true when it was cut.
inline bool CutPastLongest(QString& name) {
    if (name.size() <= kLongestNameUnits + 1)
        return name.size() > kLongestNameUnits;
    name.truncate(kLongestNameUnits + 1);
    return true;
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
