#pragma once

#include "metadata/FileMetadata.h"
#include "metadata/TemplateFields.h"

#include <QString>

// A field's text for one file, or why the file has none (missing is then a sentence for the
// row's conflict). modified is the file's modification time. A "/" or NUL in the value
// becomes "_", so a tag can neither reach another folder nor cut the name short.
struct FieldText {
    QString value;
    QString missing;
};

FieldText FieldValue(const FieldSpec& field, const FileMetadata& metadata,
                     const QDateTime& modified);

// The sentence for a file whose metadata the helper could not read, crashed or timed out on.
QString UnreadableReason();
