#pragma once

#include <cstdint>

// The values of a file that a name template can hold, as template fields and as the records of
// tolvane-meta's replies (MetadataWire.h) alike: the helper names each value it read by its
// field's number. Modified and Date come from the file's status, never from the helper.
enum class FieldKind : std::uint8_t {
    Taken, // in a reply, Exif date text: "YYYY:MM:DD HH:MM:SS"
    Modified,
    Date,
    Camera,
    Width,
    Height,
    Artist,
    Album,
    Title,
    Year,
    Track,
};
