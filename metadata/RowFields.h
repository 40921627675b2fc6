#pragma once

#include "metadata/FieldValue.h"
#include "metadata/TemplateFields.h"

#include <cstdint>
#include <vector>

// The template fields of the rename list's rows as a preview pass asks for them: whether a
// row's file is still being read, and each field's text for it. Need is called once a pass,
// before the rows, with the template's fields; Field then takes a field by its place there.
class RowFields {
public:
    virtual ~RowFields() = default;

    virtual void Need(const std::vector<FieldSpec>& fields) = 0;
    virtual bool Pending(int row) const = 0;
    virtual const FieldText& Field(int row, std::size_t field) = 0;
};

// The wire::Source bits the fields need read from files.
std::uint8_t SourcesOf(const std::vector<FieldSpec>& fields);

// Why a row waits: the new name it will get is not known yet.
QString PendingReason();
