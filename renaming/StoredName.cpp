#include "renaming/StoredName.h"

#include <QStringEncoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The encoder QFile::encodeName uses. Stateless, so one serves every name a thread writes, and a
// lone surrogate at the end of one name is not joined to the next one.
QStringEncoder& SystemEncoder() {
    thread_local QStringEncoder encoder(QStringConverter::System,
                                        QStringConverter::Flag::Stateless);
    return encoder;
}

// Writes each character's low byte at `out`; answers whether every character is ASCII.
bool NarrowedAscii(const char16_t* chars, qsizetype length, char* out) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time, the last eight overlapping the ones before: a name is a few
    // dozen characters, and one at a time was most of the time a name took.
    if (length >= 8) {
        __m128i bits = _mm_setzero_si128();
        const auto narrow = [&](qsizetype at) {
            const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + at));
            bits = _mm_or_si128(bits, wide);
            // Saturated, which leaves ASCII as it is; anything else is written again below.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(wide, wide));
        };
        for (; i + 8 <= length; i += 8)
            narrow(i);
        if (i < length)
            narrow(length - 8);
        // A character is ASCII when none of its bits above the lowest seven is set.
        return _mm_movemask_epi8(
                   _mm_cmpeq_epi16(_mm_and_si128(bits, _mm_set1_epi16(std::int16_t(0xff80))),
                                   _mm_setzero_si128())) == 0xffff;
    }
#endif
    char16_t bits = 0;
    for (; i < length; ++i) {
        bits |= chars[i];
        out[i] = char(chars[i]);
    }
    return bits < 0x80;
}

} // namespace

qsizetype StoredNameSpace(qsizetype length) {
    return SystemEncoder().requiredSpace(length);
}

char* PutStoredName(QStringView name, char* out) {
    if (NarrowedAscii(name.utf16(), name.size(), out))
        return out + name.size();
    // Written again over the narrowed bytes.
    return SystemEncoder().appendToBuffer(out, name);
}
