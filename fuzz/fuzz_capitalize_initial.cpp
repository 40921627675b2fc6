// CapitalizeInitial against the plain form: each character after a blank, and the first,
// upper-cased on its own, every other one lower-cased on its own. The fast form converts runs
// of letters at once; the two agree only if Qt's case mapping has no context rules.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QStringList texts = in.Texts();
    const QString text = texts.value(0);

    const QString capitalized = CapitalizeInitial(text);
    Require(SameUpToLoneSurrogates(capitalized, Reference::CapitalizeInitial(text)),
            "CapitalizeInitial follows the rule", {text, capitalized});

    const QString before = texts.value(1);
    QString appended = before;
    AppendCapitalized(text, appended);
    Require(appended == before + capitalized,
            "AppendCapitalized appends what CapitalizeInitial gives", {text, before, appended});
    return 0;
}
