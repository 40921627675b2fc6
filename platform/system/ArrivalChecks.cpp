#include "platform/system/ArrivalChecks.h"

#include "platform/system/FileOperations.h"

#include <cstring>
#include <string_view>
#include <utility>

// The two threads wait on each other only through `checkerAsleep` and `ownerAsleep`: each
// side stores its flag before it looks at the other's counter, and the other side stores its
// counter before it looks at the flag, a full fence between (the flags' side: sequentially
// consistent operations), so one of them always sees the other, and a wake is never lost. The
// counters themselves are stored with release only: a full barrier at every step cost more than
// the rest of handing a check over.

ArrivalChecks::ArrivalChecks(int folder, FileOperations& ops, Outcome outcome)
    : folder(folder)
    , ops(ops)
    , outcome(std::move(outcome))
    , namesUnderCheck(kNameCounters, 0)
    , checker([this] { Check(); }) {}

ArrivalChecks::~ArrivalChecks() {
    stopping.store(true);
    {
        const std::lock_guard lock(mutex);
        checkerWakes.notify_one();
    }
    checker.join();
}

namespace {

// The two counters of a name: two parts of its hash far enough apart to be unrelated.
constexpr std::size_t FirstCounter(std::size_t hash, std::size_t counters) {
    return hash & (counters - 1);
}
constexpr std::size_t SecondCounter(std::size_t hash, std::size_t counters) {
    return (hash >> 32) & (counters - 1);
}

} // namespace

std::size_t ArrivalChecks::NameHash(std::string_view name) {
    // Each eight bytes mixed in by a multiply, the last eight overlapping the ones before (a
    // shorter name is taken a byte at a time), then a final mix: both halves of the hash pick a
    // counter.
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        return hash ^ (hash >> 29);
    };
    const auto wordAt = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        return word;
    };
    std::uint64_t hash = name.size();
    if (name.size() >= 8) {
        for (std::size_t at = 0; at + 8 < name.size(); at += 8)
            hash = mix(hash, wordAt(at));
        hash = mix(hash, wordAt(name.size() - 8));
    } else {
        std::uint64_t word = 0;
        for (const char c : name)
            word = word << 8 | static_cast<unsigned char>(c);
        hash = mix(hash, word);
    }
    hash = (hash ^ (hash >> 32)) * 0xd6e8feb86659fd93u;
    return std::size_t(hash ^ (hash >> 32));
}

void ArrivalChecks::Count(std::size_t hash, int by) {
    namesUnderCheck[FirstCounter(hash, kNameCounters)] += by;
    namesUnderCheck[SecondCounter(hash, kNameCounters)] += by;
}

void ArrivalChecks::Moved(std::size_t step, Names& names, const FileIdentity& listed) {
    const std::size_t at = sent.load(std::memory_order_relaxed);
    if (at - told == kSlots) {
        Wake();
        WaitUntilChecked(at - kSlots + 1);
        Take();
    }
    Slot& slot = ring[at % kSlots];
    slot.step = step;
    slot.from.assign(*names.from);
    slot.to.assign(*names.to);
    slot.listed = listed;
    slot.fromHash = names.FromHash();
    slot.toHash = names.ToHash();
    slot.error = 0;
    Count(slot.fromHash, 1);
    Count(slot.toHash, 1);
    sent.store(at + 1, std::memory_order_release);
    if (at + 1 - wokenAt >= kWakeAfter)
        Wake();
}

void ArrivalChecks::Take() {
    const std::size_t upTo = checked.load(std::memory_order_acquire);
    for (; told < upTo; ++told) {
        const Slot& slot = ring[told % kSlots];
        Count(slot.fromHash, -1);
        Count(slot.toHash, -1);
        outcome(slot.step, slot.error);
    }
}

bool ArrivalChecks::WaitFor(Names& names) {
    Take();
    if (told == sent.load(std::memory_order_relaxed))
        return false;
    return (UnderCheck(*names.from, names.FromHash()) || UnderCheck(*names.to, names.ToHash())) &&
           Drain();
}

bool ArrivalChecks::UnderCheck(const std::string& name, std::size_t hash) const {
    if (namesUnderCheck[FirstCounter(hash, kNameCounters)] == 0 ||
        namesUnderCheck[SecondCounter(hash, kNameCounters)] == 0)
        return false;
    // Other names may share the counters: the names under check tell.
    const std::size_t upTo = sent.load(std::memory_order_relaxed);
    for (std::size_t at = told; at < upTo; ++at) {
        const Slot& slot = ring[at % kSlots];
        if ((slot.fromHash == hash && slot.from == name) ||
            (slot.toHash == hash && slot.to == name))
            return true;
    }
    return false;
}

bool ArrivalChecks::Drain() {
    Take();
    const std::size_t upTo = sent.load(std::memory_order_relaxed);
    if (told == upTo)
        return false;
    Wake();
    WaitUntilChecked(upTo);
    Take();
    return true;
}

void ArrivalChecks::Wake() {
    wokenAt = sent.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (checkerAsleep.load()) {
        const std::lock_guard lock(mutex);
        checkerWakes.notify_one();
    }
}

void ArrivalChecks::WaitUntilChecked(std::size_t count) {
    if (checked.load() >= count)
        return;
    std::unique_lock lock(mutex);
    ownerAsleep.store(true);
    ownerWakes.wait(lock, [&] { return checked.load() >= count; });
    ownerAsleep.store(false);
}

void ArrivalChecks::Check() {
    std::size_t next = 0;
    for (;;) {
        const std::size_t upTo = sent.load();
        if (next == upTo) {
            std::unique_lock lock(mutex);
            checkerAsleep.store(true);
            checkerWakes.wait(lock, [&] { return sent.load() != next || stopping.load(); });
            checkerAsleep.store(false);
            // Every check sent is made before the thread ends: a stranger gets its name back.
            if (sent.load() == next)
                return;
            continue;
        }
        for (; next < upTo; ++next) {
            Slot& slot = ring[next % kSlots];
            slot.error = ops.CheckArrival(folder, slot.from, slot.to, slot.listed);
            checked.store(next + 1, std::memory_order_release);
        }
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (ownerAsleep.load()) {
            const std::lock_guard lock(mutex);
            ownerWakes.notify_one();
        }
    }
}
