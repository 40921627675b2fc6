#pragma once

#include <QString>
#include <QStringView>

// The space rule and the case rule. A blank is the space character (32) alone: tabs and other
// white space are ordinary characters. Upper and lower case follow Qt's Unicode case mapping
// (QString::toUpper/toLower, full mappings, so "ß" upper-cases to "SS").

// nMode 1: every run of blanks becomes one blank; 2: every blank is removed; else empty text.
QString ProcessSpace(const QString& strInput, int nMode);

// The first character and every character right after a blank in upper case, all others in
// lower case.
QString CapitalizeInitial(const QString& strInput);

// base runs up to and including the last "."; a name without "." has an empty base and its whole
// text as extension.
struct NameParts {
    QString base;
    QString extension;
};
NameParts SplitName(const QString& name);

// nMode is the case combo's index 0..7; -1 and any other value leave the name unchanged.
QString ApplyCaseMode(const QString& base, const QString& extension, int nMode);

// The same rules appending to a caller's buffer: the preview pass reuses one buffer per row
// instead of allocating a string per step.
void AppendProcessedSpace(QStringView strInput, int nMode, QString& out);
void AppendCapitalized(QStringView strInput, QString& out);
// name is base followed by extension; baseLength is the base's length.
void AppendCaseMode(QStringView name, qsizetype baseLength, int nMode, QString& out);
