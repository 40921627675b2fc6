#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The entries of the extension filter Combo1 and the File1 pattern that an entry selects.

// "*", then each distinct upper-cased extension of `names` (SplitName's: the whole name when it
// has no dot) in the order of its first occurrence. One hash look-up per name: a folder of 100,000
// distinct extensions must not compare every name with every entry.
QStringList ExtensionEntries(const std::vector<QString>& names);

// "*." followed by the entry's text: "*" gives "*.*", "TXT" gives "*.TXT".
QString PatternForEntry(const QString& comboText);
