#pragma once

#include <QString>

#include <memory>

// A text that few rows carry (a command-line row's folder, a field's problem): a pointer wide
// while empty, instead of QString's 24 bytes, since a list of 100,000 rows holds one a row. It
// reads as the QString it holds, or an empty one.
class RareText {
public:
    RareText() = default;
    RareText(const QString& text) { Set(text); }
    RareText(const char* text)
        : RareText(QString::fromUtf8(text)) {}
    RareText(const RareText& other) { Set(other.text()); }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(const RareText& other) {
        Set(other.text());
        return *this;
    }
    RareText& operator=(RareText&&) noexcept = default;
    RareText& operator=(const QString& text) {
        Set(text);
        return *this;
    }
    RareText& operator=(const char* text) { return *this = QString::fromUtf8(text); }

    const QString& text() const { return held ? *held : Empty(); }
    operator const QString&() const { return text(); }
    bool isEmpty() const { return !held; }
    void clear() { held.reset(); }

    friend bool operator==(const RareText& a, const RareText& b) { return a.text() == b.text(); }
    friend bool operator==(const RareText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const RareText& a, const char* b) {
        return a.text() == QString::fromUtf8(b);
    }

private:
    static const QString& Empty() {
        static const QString empty;
        return empty;
    }
    void Set(const QString& text) {
        if (text.isEmpty())
            held.reset();
        else if (held)
            *held = text;
        else
            held = std::make_unique<QString>(text);
    }

    std::unique_ptr<QString> held;
};
