#pragma once

#include <string_view>

// Whether the bytes of a name or a script line are text in the system's encoding, so that the
// text leads back to the very same bytes: well-formed UTF-8 (as QFile::decodeName and encodeName
// take it), without overlong forms, surrogates or code points past U+10FFFF, and not beginning
// with a byte-order mark, which decoding drops. Bytes that are not text would reach another
// file, or none.
bool BytesAreText(std::string_view bytes);
