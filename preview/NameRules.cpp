#include "preview/NameRules.h"

namespace {

constexpr QChar kBlank = u' ';

enum class Case { Lower, Upper };

// Qt's case mapping is the same for every letter wherever it stands (no context rules), so
// converting a text piece by piece gives what converting it whole gives. ASCII letters map to
// ASCII letters there, which lets them skip the Unicode tables; any other run goes through Qt.
void AppendConverted(QStringView text, Case target, QString& out) {
    qsizetype runStart = 0;
    auto flushUnicodeRun = [&](qsizetype end) {
        if (end > runStart) {
            QString run = text.sliced(runStart, end - runStart).toString();
            out += target == Case::Upper ? std::move(run).toUpper() : std::move(run).toLower();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            continue;
        flushUnicodeRun(i);
        runStart = i + 1;
        if (target == Case::Upper && c >= u'a' && c <= u'z')
            out += QChar(c - (u'a' - u'A'));
        else if (target == Case::Lower && c >= u'A' && c <= u'Z')
            out += QChar(c + (u'a' - u'A'));
        else
            out += QChar(c);
    }
    flushUnicodeRun(text.size());
}

// One character is one code point: a surrogate pair converts as a whole.
qsizetype CharacterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

void AppendProcessedSpace(QStringView strInput, int nMode, QString& out) {
    if (nMode == 1) {
        bool lastWasBlank = false;
        for (QChar c : strInput) {
            const bool isBlank = c == kBlank;
            if (!(isBlank && lastWasBlank))
                out += c;
            lastWasBlank = isBlank;
        }
    } else if (nMode == 2) {
        for (QChar c : strInput) {
            if (c != kBlank)
                out += c;
        }
    }
}

void AppendCapitalized(QStringView strInput, QString& out) {
    // Each word is one upper-case initial and a lower-case rest; converting the rest as one run
    // keeps the Unicode path to one conversion a word.
    qsizetype i = 0;
    while (i < strInput.size()) {
        const qsizetype initialLength = CharacterLength(strInput, i);
        AppendConverted(strInput.sliced(i, initialLength), Case::Upper, out);
        const bool initialIsBlank = strInput[i] == kBlank;
        i += initialLength;
        if (initialIsBlank)
            continue;
        qsizetype restEnd = strInput.indexOf(kBlank, i);
        if (restEnd < 0)
            restEnd = strInput.size();
        // The blank itself goes with the rest: lower-casing leaves it as it is.
        const qsizetype end = restEnd < strInput.size() ? restEnd + 1 : restEnd;
        AppendConverted(strInput.sliced(i, end - i), Case::Lower, out);
        i = end;
    }
}

void AppendCaseMode(QStringView name, qsizetype baseLength, int nMode, QString& out) {
    const QStringView base = name.first(baseLength);
    const QStringView extension = name.sliced(baseLength);
    switch (nMode) {
    case 1:
        AppendConverted(base, Case::Lower, out);
        out += extension;
        break;
    case 2:
        out += base;
        AppendConverted(extension, Case::Lower, out);
        break;
    case 3:
        AppendConverted(name, Case::Lower, out);
        break;
    case 4:
        AppendConverted(base, Case::Upper, out);
        out += extension;
        break;
    case 5:
        out += base;
        AppendConverted(extension, Case::Upper, out);
        break;
    case 6:
        AppendConverted(name, Case::Upper, out);
        break;
    case 7:
        AppendCapitalized(name, out);
        break;
    default:
        out += name;
        break;
    }
}

QString ProcessSpace(const QString& strInput, int nMode) {
    QString result;
    result.reserve(strInput.size());
    AppendProcessedSpace(strInput, nMode, result);
    return result;
}

QString CapitalizeInitial(const QString& strInput) {
    QString result;
    result.reserve(strInput.size());
    AppendCapitalized(strInput, result);
    return result;
}

NameParts SplitName(const QString& name) {
    const qsizetype baseLength = name.lastIndexOf(u'.') + 1;
    return {name.first(baseLength), name.sliced(baseLength)};
}

QString ApplyCaseMode(const QString& base, const QString& extension, int nMode) {
    const QString name = base + extension;
    QString result;
    result.reserve(name.size());
    AppendCaseMode(name, base.size(), nMode, result);
    return result;
}
