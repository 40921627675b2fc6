// The split into base and extension, and the case modes over the two parts against Qt's own
// whole-text case mapping.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameRules.h"
#include "rows/NameParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int mode = in.Byte() % 10 - 1;
    const QStringList texts = in.Texts();
    const QString name = texts.value(0);

    const NameParts parts = SplitName(name);
    Require(parts.base + parts.extension == name, "base and extension make up the name",
            {name, parts.base, parts.extension});
    Require(!parts.extension.contains(u'.'), "the extension holds no dot", {name, parts.extension});
    Require(parts.base.isEmpty() || parts.base.endsWith(u'.'), "a base ends in its dot",
            {name, parts.base});
    Require(parts.base.isEmpty() == !name.contains(u'.'), "the base is empty only without a dot",
            {name, parts.base});

    const QString base = texts.value(1);
    const QString extension = texts.value(2);
    // A surrogate pair cut between the parts is no input: a split at the last dot never cuts
    // one, and the whole-text reference would read the two halves as one character.
    if (!base.isEmpty() && !extension.isEmpty() && base.back().isHighSurrogate() &&
        extension.front().isLowSurrogate())
        return 0;
    const QString cased = ApplyCaseMode(base, extension, CaseMode(mode));
    Require(SameUpToLoneSurrogates(cased, Reference::ApplyCaseMode(base, extension, mode)),
            "ApplyCaseMode converts the parts its mode names", {base, extension, cased});
    return 0;
}
