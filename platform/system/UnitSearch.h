#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether `units` holds any of the `Count` units `wanted`. Eight units at a time, the last eight
// overlapping the ones before: names are a few dozen units, every name of a list and of a batch
// is looked at, and one unit at a time this was a third of a script's writing.
template <std::size_t Count>
bool HoldsAnyUnit(std::u16string_view units, const char16_t (&wanted)[Count]) {
#if defined(__SSE2__)
    if (units.size() >= 8) {
        __m128i lanes[Count];
        for (std::size_t i = 0; i < Count; ++i)
            lanes[i] = _mm_set1_epi16(short(wanted[i]));
        const auto holds = [&](std::size_t at) {
            const __m128i eight =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(units.data() + at));
            __m128i found = _mm_cmpeq_epi16(eight, lanes[0]);
            for (std::size_t i = 1; i < Count; ++i)
                found = _mm_or_si128(found, _mm_cmpeq_epi16(eight, lanes[i]));
            return _mm_movemask_epi8(found) != 0;
        };
        for (std::size_t at = 0; at + 8 <= units.size(); at += 8) {
            if (holds(at))
                return true;
        }
        return holds(units.size() - 8);
    }
#endif
    return std::any_of(units.begin(), units.end(), [&](char16_t unit) {
        return std::find(std::begin(wanted), std::end(wanted), unit) != std::end(wanted);
    });
}
