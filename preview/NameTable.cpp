#include "preview/NameTable.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kTagBits = 0xffffffff00000000ULL;
constexpr std::uint64_t kNumberBits = 0xffffffffULL;

std::size_t CellsFor(std::size_t names) {
    std::size_t cells = 16;
    while (cells < names * 2)
        cells *= 2;
    return cells;
}

std::uint64_t Word(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// Eight bytes at a time, the last eight overlapping the ones before (the length is mixed in
// first, so names that share those bytes still differ), then a final mix so the low bits (the
// cell) and the high bits (the tag) both depend on every character.
// Inlined where it is called, like Probe below: each is asked once or twice for every row of a
// check, and the calls cost as much as a short name's hash.
[[gnu::always_inline]] inline std::uint64_t HashUnits(const char16_t* units, std::size_t count,
                                                      std::uint64_t seed) {
    const char* bytes = reinterpret_cast<const char*>(units);
    const std::size_t size = count * 2;
    std::uint64_t hash = seed * kMultiplier + size;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    };
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            mix(Word(bytes + at));
        mix(Word(bytes + size - 8));
    } else {
        // Two, four or six bytes: the first four and the last four, or the two there are.
        std::uint64_t tail = 0;
        if (size >= 4) {
            std::uint32_t first, last;
            std::memcpy(&first, bytes, 4);
            std::memcpy(&last, bytes + size - 4, 4);
            tail = first | std::uint64_t(last) << 32;
        } else if (size == 2) {
            std::uint16_t only;
            std::memcpy(&only, bytes, 2);
            tail = only;
        }
        mix(tail);
    }
    hash *= 0xd6e8feb86659fd93ULL;
    return hash ^ (hash >> 32);
}

// The name's UTF-16 units after simple case folding, code point by code point, as Qt's
// case-insensitive comparison folds them.
void Fold(QStringView name, QVarLengthArray<char16_t, 256>& folded) {
    // The ASCII units that most names start with, written in place: appended one by one, each
    // paid a look at the room left.
    folded.resize(name.size());
    qsizetype i = 0;
    for (; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit >= 0x80)
            break;
        folded[i] = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    }
    folded.resize(i);
    for (; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit < 0x80) {
            folded.append(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
            continue;
        }
        char32_t point = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(unit, name[++i].unicode());
        point = QChar::toCaseFolded(point);
        if (QChar::requiresSurrogates(point)) {
            folded.append(QChar::highSurrogate(point));
            folded.append(QChar::lowSurrogate(point));
        } else {
            folded.append(char16_t(point));
        }
    }
}

// Apart, so that the hash of a name of a group that heeds case does not set up room for a
// folded copy it never makes.
[[gnu::noinline]] std::uint64_t FoldedHash(int group, QStringView name) {
    QVarLengthArray<char16_t, 256> folded;
    Fold(name, folded);
    return HashUnits(folded.constData(), std::size_t(folded.size()), std::uint64_t(group));
}

} // namespace

NameTable::NameTable(std::size_t expectedNames, const std::vector<bool>& groupIgnoresCase)
    : ignoresCase(groupIgnoresCase.begin(), groupIgnoresCase.end())
    , cells(CellsFor(expectedNames), 0)
    , mask(cells.size() - 1) {
    entries.reserve(expectedNames);
}

std::uint64_t NameTable::Hash(int group, QStringView name) const {
    if (ignoresCase[std::size_t(group)])
        return FoldedHash(group, name);
    return HashUnits(name.utf16(), std::size_t(name.size()), std::uint64_t(group));
}

[[gnu::always_inline]] inline std::size_t NameTable::Probe(std::uint64_t hash, int group,
                                                           QStringView name) const {
    const std::uint64_t tag = hash & kTagBits;
    for (std::size_t cell = std::size_t(hash) & mask;; cell = (cell + 1) & mask) {
        const std::uint64_t content = cells[cell];
        if (content == 0)
            return cell;
        if ((content & kTagBits) != tag)
            continue;
        const Entry& entry = entries[std::size_t(content & kNumberBits) - 1];
        if (entry.group == group &&
            entry.name().compare(name, ignoresCase[std::size_t(group)] ? Qt::CaseInsensitive
                                                                       : Qt::CaseSensitive) == 0)
            return cell;
    }
}

int NameTable::Intern(int group, QStringView name, std::uint64_t hash) {
    if ((entries.size() + 1) * 2 > cells.size())
        Rehash(cells.size() * 2);
    const std::size_t cell = Probe(hash, group, name);
    if (cells[cell] != 0)
        return int(cells[cell] & kNumberBits) - 1;
    entries.push_back({name.data(), std::uint32_t(name.size()), group});
    cells[cell] = (hash & kTagBits) | std::uint64_t(entries.size());
    return int(entries.size()) - 1;
}

int NameTable::Find(int group, QStringView name, std::uint64_t hash) const {
    return int(cells[Probe(hash, group, name)] & kNumberBits) - 1;
}

void NameTable::Rehash(std::size_t cellCount) {
    std::vector<std::uint64_t> old(cellCount, 0);
    old.swap(cells);
    mask = cells.size() - 1;
    for (const std::uint64_t content : old) {
        if (content == 0)
            continue;
        const Entry& entry = entries[std::size_t(content & kNumberBits) - 1];
        std::size_t cell = std::size_t(Hash(entry.group, entry.name())) & mask;
        while (cells[cell] != 0)
            cell = (cell + 1) & mask;
        cells[cell] = content;
    }
}
