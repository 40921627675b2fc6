#pragma once

#include "platform/system/FolderHandle.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class FileOperations;

// The checks of the files that arrived at their new names (FileOperations::CheckArrival), made
// on a thread of their own behind the renames: on tmpfs the lookup that checks a rename costs a
// fourth of the rename, which the batch's thread then spends on the next rename instead.
// One thread (the owner's) renames, hands over each rename it made (Moved), and takes the
// outcomes, in the order of the renames, from Take, WaitFor and Drain: a failed check has given
// the stranger its name back by then. The owner must not touch a name of a step still being
// checked; WaitFor tells it when it would. The names are copied as they are handed over, so the
// owner may reuse its own. `ops` must allow StatAt and a move from a second
// thread beside the owner's renames (the system's calls do).
class ArrivalChecks {
public:
    // Told the step and 0, or the step and why its check failed.
    using Outcome = std::function<void(std::size_t step, int error)>;

    ArrivalChecks(int folder, FileOperations& ops, Outcome outcome);
    // Waits for the checks under way; their outcomes are not told.
    ~ArrivalChecks();
    ArrivalChecks(const ArrivalChecks&) = delete;
    ArrivalChecks& operator=(const ArrivalChecks&) = delete;

    // A name's hash, eight bytes at a time: std::hash took a fifth of a step's work on the
    // renaming thread.
    static std::size_t NameHash(std::string_view name);

    // A step's two names with their hashes, made once for both WaitFor and Moved.
    // They are hashed only when first needed: a step with no check under way before it
    // needs no hash to go in line.
    class Names {
    public:
        Names(const std::string& from, const std::string& to)
            : from(&from)
            , to(&to) {}
        const std::string* from;
        const std::string* to;
        std::size_t FromHash() { return Hashed().first; }
        std::size_t ToHash() { return Hashed().second; }

    private:
        const std::pair<std::size_t, std::size_t>& Hashed() {
            if (!hashes)
                hashes.emplace(NameHash(*from), NameHash(*to));
            return *hashes;
        }
        std::optional<std::pair<std::size_t, std::size_t>> hashes;
    };

    // Step `step` has moved the file `listed` from `names.from` to `names.to`
    // (FileOperations::MoveListed).
    void Moved(std::size_t step, Names& names, const FileIdentity& listed);
    // Tells the outcomes of the checks done so far, without waiting.
    void Take();
    // Waits until no step still being checked names `names.from` or `names.to`, so that a step
    // that moves a file onto the old name of another, or moves a file again, sees the folder as
    // checked. True when it had to wait.
    bool WaitFor(Names& names);
    // Waits for every check and tells every outcome; true when it had to wait.
    bool Drain();

private:
    // A sent check is woken for when this many wait, or when the owner waits on them: a wake
    // for every rename would cost as much as the check it hands over.
    static constexpr std::size_t kWakeAfter = 128;
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kCacheLine = 64;
    // Counters of the names of the steps under check, two for each name by two parts of its
    // hash, so that a name is looked for among them only when both its counters are taken: with
    // one, a name in 30 was looked for in vain, and the look through up to a thousand steps
    // cost more than the rest of a step's work.
    static constexpr std::size_t kNameCounters = std::size_t(1) << 16;

    struct Slot {
        std::size_t step = 0;
        std::string from; // kept from one use of the slot to the next, so most names need no
        std::string to;   // allocation
        FileIdentity listed;
        std::size_t fromHash = 0;
        std::size_t toHash = 0;
        int error = 0;
    };

    // Adds `by` to the two counters of the name with hash `hash`.
    void Count(std::size_t hash, int by);
    bool UnderCheck(const std::string& name, std::size_t hash) const;
    void Check();
    void Wake();
    void WaitUntilChecked(std::size_t count);

    const int folder;
    FileOperations& ops;
    const Outcome outcome;
    std::array<Slot, kSlots> ring;              // "slots" is a word of Qt's
    std::vector<std::uint16_t> namesUnderCheck; // at most four a slot
    std::size_t told = 0;                       // the owner's: outcomes told
    std::size_t wokenAt = 0;                    // the owner's: sent when the checker was last woken
    // Each side writes its counter at every step: on one cache line the two would take it from
    // each other at every step, most of what handing a check over cost.
    alignas(kCacheLine) std::atomic<std::size_t> sent{0};
    alignas(kCacheLine) std::atomic<std::size_t> checked{0};
    alignas(kCacheLine) std::atomic<bool> stopping{false};
    std::atomic<bool> checkerAsleep{false};
    std::atomic<bool> ownerAsleep{false};
    std::mutex mutex;
    std::condition_variable checkerWakes;
    std::condition_variable ownerWakes;
    std::thread checker;
};
