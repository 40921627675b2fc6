#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// Numbers names: each distinct (group, name) gets a small number in order of first sight, so
// facts about a name live in plain vectors indexed by it. Names of a group that ignores case
// are equal when Qt's case folding makes them equal, with no folded copy made. The conflict
// check numbers every row's names: with QHash<QString> that cost about 230 ns a name at 100,000
// rows here (hashing, node chasing, reference counts); this open-addressed table of 64-bit
// cells, with the cells of the next names prefetched, about 100 ns with all the check's other
// work. The names are views: their characters must outlive the table.
class NameTable {
public:
    NameTable()
        : NameTable(0, {}) {}
    NameTable(std::size_t expectedNames, const std::vector<bool>& groupIgnoresCase);

    // The number of the name, given a new one when it was not there yet.
    int Intern(int group, QStringView name) { return Intern(group, name, Hash(group, name)); }
    int size() const { return int(entries.size()); }
    // The name first seen with this number.
    QStringView Name(int number) const { return entries[std::size_t(number)].name(); }

    // For passes over many names: hash them all first, then intern each while the cell of a
    // name a few places ahead is fetched, so the memory waits overlap instead of adding up.
    std::uint64_t Hash(int group, QStringView name) const;
    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&cells[std::size_t(hash) & mask]);
    }
    int Intern(int group, QStringView name, std::uint64_t hash);
    // The number of the name, or -1 when it is not there.
    int Find(int group, QStringView name, std::uint64_t hash) const;

private:
    // Sixteen bytes, not the twenty-four of a QStringView beside the group: one for each name.
    struct Entry {
        const QChar* characters;
        std::uint32_t length;
        int group;
        QStringView name() const { return {characters, qsizetype(length)}; }
    };

    std::size_t Probe(std::uint64_t hash, int group, QStringView name) const;
    void Rehash(std::size_t cellCount);

    std::vector<unsigned char> ignoresCase; // by group: a byte each, looked at for every name
    std::vector<std::uint64_t> cells;       // 0: empty; else the hash's high 32 bits | (number + 1)
    std::vector<Entry> entries;
    std::size_t mask = 0;
};
