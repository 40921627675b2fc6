#include "preview/NameRules.h"

namespace {

constexpr char16_t kBlank = u' ';

enum class Case { Lower, Upper };

// Writes straight into a QString's buffer. QString::append(QChar) is an out-of-line call per
// character, and it dominated the preview pass over big lists.
class RawAppender {
public:
    RawAppender(QString& out, qsizetype expectedMore)
        : m_out(out)
        , m_used(out.size()) {
        m_out.resize(m_used + expectedMore);
        m_data = m_out.data();
    }
    ~RawAppender() { m_out.resize(m_used); }
    RawAppender(const RawAppender&) = delete;
    RawAppender& operator=(const RawAppender&) = delete;

    // Only within the room announced: the expected length or what append() made room for.
    void put(char16_t c) { m_data[m_used++] = QChar(c); }

    void append(QStringView text, qsizetype stillToCome) {
        if (m_used + text.size() + stillToCome > m_out.size()) {
            m_out.resize(m_used + text.size() + stillToCome);
            m_data = m_out.data();
        }
        std::copy(text.begin(), text.end(), m_data + m_used);
        m_used += text.size();
    }

private:
    QString& m_out;
    qsizetype m_used;
    QChar* m_data;
};

// Qt's case mapping is the same for a letter wherever it stands (no context rules), so a text
// converted piece by piece gives what it gives converted whole. ASCII letters map to ASCII
// letters there and skip the Unicode tables; other characters go through Qt in runs, in a
// buffer kept per thread so that the conversion reuses its memory.
void PutConvertedUnicode(QStringView run, Case target, RawAppender& out, qsizetype stillToCome) {
    thread_local QString buffer;
    buffer.resize(0);
    buffer.append(run);
    buffer = target == Case::Upper ? std::move(buffer).toUpper() : std::move(buffer).toLower();
    out.append(buffer, stillToCome);
}

char16_t ConvertedAscii(char16_t c, Case target) {
    if (target == Case::Upper && c >= u'a' && c <= u'z')
        return c - (u'a' - u'A');
    if (target == Case::Lower && c >= u'A' && c <= u'Z')
        return c + (u'a' - u'A');
    return c;
}

qsizetype NonAsciiRunEnd(QStringView text, qsizetype i) {
    while (i < text.size() && text[i].unicode() >= 0x80)
        ++i;
    return i;
}

void PutConverted(QStringView text, Case target, RawAppender& out, qsizetype stillToCome) {
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.put(ConvertedAscii(c, target));
            ++i;
            continue;
        }
        const qsizetype end = NonAsciiRunEnd(text, i);
        PutConvertedUnicode(text.sliced(i, end - i), target, out, text.size() - end + stillToCome);
        i = end;
    }
}

void AppendConverted(QStringView text, Case target, QString& out) {
    RawAppender appender(out, text.size());
    PutConverted(text, target, appender, 0);
}

// One character is one code point: a surrogate pair converts as a whole.
qsizetype CharacterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

void AppendProcessedSpace(QStringView strInput, SpaceMode mode, QString& out) {
    if (mode != SpaceMode::Reduce && mode != SpaceMode::Remove)
        return;
    RawAppender appender(out, strInput.size());
    bool lastWasBlank = false;
    for (QChar c : strInput) {
        const bool isBlank = c.unicode() == kBlank;
        if (!isBlank || (mode == SpaceMode::Reduce && !lastWasBlank))
            appender.put(c.unicode());
        lastWasBlank = isBlank;
    }
}

void AppendCapitalized(QStringView strInput, QString& out) {
    RawAppender appender(out, strInput.size());
    bool initial = true;
    qsizetype i = 0;
    while (i < strInput.size()) {
        const char16_t c = strInput[i].unicode();
        if (c < 0x80) {
            appender.put(ConvertedAscii(c, initial ? Case::Upper : Case::Lower));
            initial = c == kBlank;
            ++i;
            continue;
        }
        // A word's initial converts alone; the rest of a non-ASCII run, which holds no blank,
        // goes to lower case as one piece.
        qsizetype end = NonAsciiRunEnd(strInput, i);
        if (initial) {
            const qsizetype length = CharacterLength(strInput, i);
            PutConvertedUnicode(strInput.sliced(i, length), Case::Upper, appender,
                                strInput.size() - i - length);
            i += length;
            initial = false;
        }
        if (end > i)
            PutConvertedUnicode(strInput.sliced(i, end - i), Case::Lower, appender,
                                strInput.size() - end);
        i = end;
    }
}

void AppendCaseMode(QStringView name, qsizetype baseLength, CaseMode mode, QString& out) {
    const QStringView base = name.first(baseLength);
    const QStringView extension = name.sliced(baseLength);
    switch (mode) {
    case CaseMode::LowerBase:
        AppendConverted(base, Case::Lower, out);
        out += extension;
        break;
    case CaseMode::LowerExtension:
        out += base;
        AppendConverted(extension, Case::Lower, out);
        break;
    case CaseMode::LowerAll:
        AppendConverted(name, Case::Lower, out);
        break;
    case CaseMode::UpperBase:
        AppendConverted(base, Case::Upper, out);
        out += extension;
        break;
    case CaseMode::UpperExtension:
        out += base;
        AppendConverted(extension, Case::Upper, out);
        break;
    case CaseMode::UpperAll:
        AppendConverted(name, Case::Upper, out);
        break;
    case CaseMode::CapitalizeWords:
        AppendCapitalized(name, out);
        break;
    default:
        out += name;
        break;
    }
}

QString ProcessSpace(const QString& strInput, SpaceMode mode) {
    QString result;
    AppendProcessedSpace(strInput, mode, result);
    return result;
}

QString CapitalizeInitial(const QString& strInput) {
    QString result;
    AppendCapitalized(strInput, result);
    return result;
}

QString ApplyCaseMode(const QString& base, const QString& extension, CaseMode mode) {
    const QString name = base + extension;
    QString result;
    AppendCaseMode(name, base.size(), mode, result);
    return result;
}
