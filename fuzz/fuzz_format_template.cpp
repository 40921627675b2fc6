// FormatTemplate against the plain form of the template rules, and the compiled template of the
// preview pass appending to a buffer that already holds text.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameTemplate.h"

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
    return 0;
}
