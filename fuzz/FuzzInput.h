#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// Turns the fuzzer's bytes into the values a target needs. The first byte picks how text is
// made: its low bit clear, the rest is UTF-8 (what file names and command lines decode from,
// invalid sequences included: they become U+FFFD); set, the rest is raw little-endian UTF-16
// code units, which reach what only a QString can hold: lone and reversed surrogates. A target
// then takes its parameter bytes from the front and the texts from what is left. Texts are
// separated by the byte 0xFF in UTF-8 (never part of valid UTF-8) and by the code unit 0xFFFF
// in UTF-16, so a seed file stays readable text.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size) {
        m_utf16 = (Byte() & 1) != 0;
    }

    // The next parameter byte; 0 once the input is used up, so every input is a valid one.
    int Byte() {
        if (m_used == m_size)
            return 0;
        return m_data[m_used++];
    }

    // 0 .. limit - 1 from two bytes.
    int Below(int limit) {
        const int high = Byte();
        return ((high << 8) | Byte()) % limit;
    }

    // A row index: mostly small, sometimes as large as an int allows, where counters overflow.
    int Index() {
        if (Byte() < 0xF0)
            return Byte();
        int index = 0;
        for (int i = 0; i < 4; ++i)
            index = (index << 8) | Byte();
        return index & 0x7FFFFFFF;
    }

    bool Utf16() const { return m_utf16; }

    // The rest of the input as texts; at least one (possibly empty) text.
    QStringList Texts() {
        const char* rest = reinterpret_cast<const char*>(m_data + m_used);
        const qsizetype length = qsizetype(m_size - m_used);
        m_used = m_size;
        if (!m_utf16) {
            QStringList texts;
            for (const QByteArray& piece : QByteArray(rest, length).split('\xFF'))
                texts.append(QString::fromUtf8(piece));
            return texts;
        }
        QString units;
        units.reserve(length / 2);
        for (qsizetype i = 0; i + 1 < length; i += 2)
            units.append(QChar(char16_t(uint8_t(rest[i]) | uint8_t(rest[i + 1]) << 8)));
        return units.split(QChar(0xFFFF));
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_used = 0;
    bool m_utf16 = false;
};

// A text as a failure report shows it: ASCII kept, everything else as \uXXXX, so lone
// surrogates and control characters can be read off the report.
inline QByteArray Visible(const QString& text) {
    QByteArray shown = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\' && u != u'"')
            shown += char(u);
        else
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return shown + "\"";
}

// Aborts with the broken invariant and the texts involved; libFuzzer then saves the input.
inline void Require(bool holds, const char* invariant, std::initializer_list<QString> shown = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    for (const QString& text : shown)
        std::fprintf(stderr, "  %s\n", Visible(text).constData());
    std::abort();
}

// The text with every surrogate that stands outside a high-low pair replaced by U+FFFD, as
// Qt's encoders and case mappings replace it. No name from the file system or typed into a
// field holds one; only the fuzzer's raw UTF-16 does.
inline QString LoneSurrogatesReplaced(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Qt's case mapping leaves a lone surrogate as it is in a text that it does not change, and
// replaces it once a letter before it changed; the rules convert texts in pieces, so they can
// only be compared with it up to that replacement. Well-formed texts compare exactly.
inline bool SameUpToLoneSurrogates(const QString& a, const QString& b) {
    return LoneSurrogatesReplaced(a) == LoneSurrogatesReplaced(b);
}

inline bool WellFormed(const QString& text) {
    return LoneSurrogatesReplaced(text) == text;
}
