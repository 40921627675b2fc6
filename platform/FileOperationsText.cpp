#include "platform/FileOperationsText.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Whether the name holds "/" or NUL, eight units at a time, the last eight overlapping the ones
// before: the conflict check asks this of every row's new name, at every keystroke and batch.
bool HoldsSlashOrNul(std::u16string_view units) {
#if defined(__SSE2__)
    if (units.size() >= 8) {
        const __m128i slash = _mm_set1_epi16('/'), nul = _mm_setzero_si128();
        const auto holds = [&](std::size_t at) {
            const __m128i eight =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(units.data() + at));
            return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(eight, slash),
                                                  _mm_cmpeq_epi16(eight, nul))) != 0;
        };
        for (std::size_t at = 0; at + 8 <= units.size(); at += 8) {
            if (holds(at))
                return true;
        }
        return holds(units.size() - 8);
    }
#endif
    return std::any_of(units.begin(), units.end(),
                       [](char16_t unit) { return unit == u'/' || unit == u'\0'; });
}

} // namespace

FileResult RenameNoReplace(FileOperations& ops, const QString& from, const QString& to) {
    const int error = ops.RenameNoReplace(QFile::encodeName(from).toStdString(),
                                          QFile::encodeName(to).toStdString());
    return {error, error == 0 ? QString() : ReasonText(error)};
}

QString SystemReasonText(const std::string& reason) {
    return QCoreApplication::translate("SystemReason", reason.c_str());
}

QString ReasonText(int error) {
    return SystemReasonText(FileOperations::ReasonFor(error));
}

NameProblem NewNameProblem(const QString& newName) {
    // constData, not utf16, which is a call: the view needs no terminating NUL.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(newName.constData()),
                                    std::size_t(newName.size()));
    const auto storedBytes = [&] {
        // A UTF-16 unit takes at most three bytes as stored, so only long names need encoding.
        return std::size_t(newName.size()) * 3 <= kLongestNameBytes
                   ? std::size_t(newName.size())
                   : std::size_t(QFile::encodeName(newName).size());
    };
    // Almost every name is longer than ".." and holds neither "/" nor NUL: one pass over it
    // leaves only its length to check, where the full check passes over it once a character.
    if (units.size() > 2 && !HoldsSlashOrNul(units))
        return storedBytes() > kLongestNameBytes ? NameProblem::TooLong : NameProblem::None;
    return NewNameProblem(units, storedBytes);
}

QString NameProblemReason(NameProblem problem) {
    // Asked for every row of a batch: a translation of the empty text costs as much as the check.
    if (problem == NameProblem::None)
        return {};
    return SystemReasonText(std::string(NameProblemText(problem)));
}

QString NewNameRefusal(const QString& newName) {
    return NameProblemReason(NewNameProblem(newName));
}

QString StoredNameRefusal(std::string_view storedName) {
    return NameProblemReason(NewNameProblem(storedName));
}
