#include "renaming/UndoScriptInBackground.h"

#include "platform/system/InBackground.h"
#include "renaming/Undo.h"

#include <utility>

UndoScriptInBackground::UndoScriptInBackground(QString folder, std::vector<RenameStep> done,
                                               QString scriptFolder, FileOperations& ops,
                                               bool knownToFit)
    : folder(std::move(folder))
    , done(std::move(done))
    , scriptFolder(std::move(scriptFolder))
    , ops(ops)
    , knownToFit(knownToFit)
    , checking(checked.get_future())
    // Where no thread can be had, written here, before the message, as it always was.
    , writing(InBackground([this] { return Write(); })) {}

UndoScriptInBackground::~UndoScriptInBackground() {
    if (writing.valid())
        writing.wait();
}

bool UndoScriptInBackground::Fits() {
    if (knownToFit)
        return true;
    if (checking.valid())
        fits = checking.get();
    return fits;
}

BatchFileOutcome UndoScriptInBackground::Wait() {
    if (writing.valid())
        written = writing.get();
    return written;
}

BatchFileOutcome UndoScriptInBackground::Write() {
    const bool canHold = knownToFit || UndoScriptCanHold(folder, done);
    checked.set_value(canHold);
    // A script that cannot hold the names is left empty, so an older undo is never run by
    // mistake; the window's undo holds the batch.
    if (!canHold)
        done.clear();
    return WriteUndoLines(folder, done, scriptFolder, ops);
}
