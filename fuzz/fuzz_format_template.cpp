// FormatTemplate against the plain form of the template rules, and the compiled template of the
// preview pass appending to a buffer that already holds text, whole and bounded.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameTemplate.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int startNumber = in.Below(10000);
    const int index = in.Index();
    const QStringList texts = in.Texts();
    const QString templateText = texts.value(0);
    const QString stem = texts.value(1);

    const QString formatted = FormatTemplate(templateText, startNumber, index, stem);
    Require(formatted == Reference::FormatTemplate(templateText, startNumber, index, stem),
            "FormatTemplate follows the template rules", {templateText, stem, formatted});

    const QString before = texts.value(2);
    QString appended = before;
    NameTemplate(templateText).AppendFormatted(startNumber, index, stem, appended);
    Require(appended == before + formatted, "AppendFormatted appends what FormatTemplate gives",
            {templateText, stem, before, appended});

    // Bounded, it stops one unit past the longest: what it gives is the start of the whole.
    const qsizetype longest = before.size() + startNumber % 64;
    QString bounded = before;
    NameTemplate(templateText).AppendFormatted(startNumber, index, stem, bounded, {}, longest);
    Require(bounded == appended.first(std::min(appended.size(), longest + 1)),
            "a bounded template gives the start of the whole, one unit past the longest",
            {templateText, stem, before, bounded});
    return 0;
}
