#include "platform/system/ArrivalChecks.h"

#include "platform/system/FileOperations.h"

#include <string_view>
#include <utility>

// The two threads wait on each other only through `checkerAsleep` and `ownerAsleep`: each
// side stores its flag before it looks at the other's counter, and the other side stores its
// counter before it looks at the flag (both sequentially consistent), so one of them always
// sees the other, and a wake is never lost.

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

std::size_t ArrivalChecks::CounterOf(const std::string& name) {
    return std::hash<std::string_view>()(name) & (kNameCounters - 1);
}

void ArrivalChecks::Moved(std::size_t step, const std::string& from, const std::string& to,
                          const FileIdentity& listed) {
    const std::size_t at = sent.load(std::memory_order_relaxed);
    if (at - told == kSlots) {
        Wake();
        WaitUntilChecked(at - kSlots + 1);
        Take();
    }
    Slot& slot = ring[at % kSlots];
    slot.step = step;
    slot.from.assign(from);
    slot.to.assign(to);
    slot.listed = listed;
    slot.fromCounter = CounterOf(from);
    slot.toCounter = CounterOf(to);
    slot.error = 0;
    ++namesUnderCheck[slot.fromCounter];
    ++namesUnderCheck[slot.toCounter];
    sent.store(at + 1);
    if (at + 1 - wokenAt >= kWakeAfter)
        Wake();
}

void ArrivalChecks::Take() {
    const std::size_t upTo = checked.load(std::memory_order_acquire);
    for (; told < upTo; ++told) {
        const Slot& slot = ring[told % kSlots];
        --namesUnderCheck[slot.fromCounter];
        --namesUnderCheck[slot.toCounter];
        outcome(slot.step, slot.error);
    }
}

bool ArrivalChecks::WaitFor(const std::string& from, const std::string& to) {
    Take();
    if (told == sent.load(std::memory_order_relaxed))
        return false;
    return (UnderCheck(from) || UnderCheck(to)) && Drain();
}

bool ArrivalChecks::UnderCheck(const std::string& name) const {
    if (namesUnderCheck[CounterOf(name)] == 0)
        return false;
    // Another name may share the counter: the names under check tell.
    const std::size_t upTo = sent.load(std::memory_order_relaxed);
    for (std::size_t at = told; at < upTo; ++at) {
        const Slot& slot = ring[at % kSlots];
        if (slot.from == name || slot.to == name)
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
            checked.store(next + 1);
        }
        if (ownerAsleep.load()) {
            const std::lock_guard lock(mutex);
            ownerWakes.notify_one();
        }
    }
}
