#pragma once

#include "metadata/FieldKind.h"

#include <QString>
#include <QStringView>

#include <vector>

// Fields in a name template: "<name>" or "<name:format>". A "<...>" that names no field, or
// gives a field a format it does not take, is ordinary text; "#" and "*" outside fields keep
// their meaning. Names are written in lower case, as listed in FieldNames().

// What a field needs read from its file. Modified needs the file's status only.
enum class FieldSource : unsigned char { FileStatus, Image, Audio };
FieldSource SourceOf(FieldKind kind);

// format is the text after the colon for the date fields (yyyy-MM-dd when none is given);
// digits is the width <track:N> pads to (0: as it is).
struct FieldSpec {
    FieldKind kind = FieldKind::Taken;
    QString format;
    int digits = 0;
    bool operator==(const FieldSpec&) const = default;
};

// One piece of a template: text (which may hold "#" and "*") or a field, and where it stands.
struct TemplatePart {
    bool isField = false;
    qsizetype position = 0;
    qsizetype length = 0;
    FieldSpec field;
    bool operator==(const TemplatePart&) const = default;
};

// The template in order, every character in exactly one part; adjacent text is one part.
std::vector<TemplatePart> ParseTemplateFields(QStringView templateText);

bool HoldsFields(const std::vector<TemplatePart>& parts);

// The field names with what each gives, one line each, for the template box's tooltip.
QString FieldNames();

// <track:N> pads to at most this many digits; a wider N is no field.
constexpr int kMaxTrackDigits = 9;
