#pragma once

#include <QString>

#include <atomic>
#include <utility>

// A text that few rows carry (a command-line row's folder, a field's problem): a pointer wide
// while empty, instead of QString's 24 bytes, since a list of 100,000 rows holds one a row. It
// reads as the QString it holds, or an empty one. Copies share the one text they hold, so rows
// copied from one RareText (a batch's renamed rows, each with the listed folder) cost nothing
// more a row; a change gives the changed one a text of its own.
class RareText {
public:
    RareText() = default;
    RareText(const QString& text) { Set(text); }
    RareText(const char* text)
        : RareText(QString::fromUtf8(text)) {}
    RareText(const RareText& other)
        : held(other.held) {
        if (held != nullptr)
            ++held->copies;
    }
    RareText(RareText&& other) noexcept
        : held(std::exchange(other.held, nullptr)) {}
    RareText& operator=(RareText other) noexcept {
        std::swap(held, other.held);
        return *this;
    }
    RareText& operator=(const QString& text) { return *this = RareText(text); }
    RareText& operator=(const char* text) { return *this = RareText(text); }
    ~RareText() { Release(); }

    const QString& text() const { return held != nullptr ? held->text : Empty(); }
    operator const QString&() const { return text(); }
    bool isEmpty() const { return held == nullptr; }
    // Whether both are copies of one text, or both empty: then they are equal, uncompared.
    bool SharesTextWith(const RareText& other) const { return held == other.held; }
    void clear() {
        Release();
        held = nullptr;
    }

    friend bool operator==(const RareText& a, const RareText& b) { return a.text() == b.text(); }
    friend bool operator==(const RareText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const RareText& a, const char* b) {
        return a.text() == QString::fromUtf8(b);
    }

private:
    struct Held {
        QString text;
        std::atomic<int> copies = 1;
    };

    static const QString& Empty() {
        static const QString empty;
        return empty;
    }
    void Set(const QString& text) {
        if (!text.isEmpty())
            held = new Held{text};
    }
    void Release() {
        if (held != nullptr && --held->copies == 0)
            delete held;
    }

    Held* held = nullptr;
};
