#include "renaming/StoredName.h"

#include <QStringEncoder>

namespace {

// The encoder QFile::encodeName uses. Stateless, so one serves every name a thread writes, and a
// lone surrogate at the end of one name is not joined to the next one.
QStringEncoder& SystemEncoder() {
    thread_local QStringEncoder encoder(QStringConverter::System,
                                        QStringConverter::Flag::Stateless);
    return encoder;
}

} // namespace

qsizetype StoredNameSpace(qsizetype length) {
    return SystemEncoder().requiredSpace(length);
}

char* PutStoredName(QStringView name, char* out) {
    const char16_t* const chars = name.utf16();
    char16_t bits = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        bits |= chars[i];
        out[i] = char(chars[i]);
    }
    if (bits < 0x80)
        return out + name.size();
    // Written again over the narrowed bytes.
    return SystemEncoder().appendToBuffer(out, name);
}
