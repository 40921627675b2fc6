// ProcessSpace against the plain form of the space rule, with what each mode promises checked
// on its own: no blank left by mode 2, no two blanks together after mode 1, nothing but blanks
// touched.

#include "fuzz/FuzzInput.h"
#include "fuzz/References.h"
#include "preview/NameRules.h"

namespace {

QString WithoutBlanks(QString text) {
    return text.remove(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int mode = in.Byte() % 5 - 1;
    const QStringList texts = in.Texts();
    const QString text = texts.value(0);

    const QString processed = ProcessSpace(text, SpaceMode(mode));
    Require(processed == Reference::ProcessSpace(text, mode), "ProcessSpace follows the space rule",
            {text, processed});
    if (mode == 1 || mode == 2)
        Require(WithoutBlanks(processed) == WithoutBlanks(text), "only blanks are touched",
                {text, processed});
    if (mode == 1)
        Require(!processed.contains(u"  "), "mode 1 leaves no two blanks together", {processed});
    if (mode == 2)
        Require(!processed.contains(u' '), "mode 2 leaves no blank", {processed});

    const QString before = texts.value(1);
    QString appended = before;
    AppendProcessedSpace(text, SpaceMode(mode), appended);
    Require(appended == before + processed, "AppendProcessedSpace appends what ProcessSpace gives",
            {text, before, appended});
    return 0;
}
