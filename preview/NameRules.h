#pragma once

#include "preview/RuleModes.h"

#include <QString>
#include <QStringView>

// The space rule and the case rule. A blank is the space character (32) alone: tabs and other
// white space are ordinary characters. Upper and lower case follow Qt's Unicode case mapping
// (QString::toUpper/toLower, full mappings, so "ß" upper-cases to "SS").

// With the rule off (or any value outside the modes) the result is the empty text.
QString ProcessSpace(const QString& strInput, SpaceMode mode);

// The first character and every character right after a blank in upper case, all others in
// lower case.
QString CapitalizeInitial(const QString& strInput);

// NotChosen, NoChange and any value outside the modes leave the name unchanged.
QString ApplyCaseMode(const QString& base, const QString& extension, CaseMode mode);

// The same rules appending to a caller's buffer: the preview pass reuses one buffer per row
// instead of allocating a string per step.
void AppendProcessedSpace(QStringView strInput, SpaceMode mode, QString& out);
void AppendCapitalized(QStringView strInput, QString& out);
// name is base followed by extension; baseLength is the base's length.
void AppendCaseMode(QStringView name, qsizetype baseLength, CaseMode mode, QString& out);
