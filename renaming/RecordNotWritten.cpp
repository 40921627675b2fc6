/*
 * Words the message for a batch that did not start, with the caller's error put in for %1.
 */
#include "renaming/RecordNotWritten.h"

#include <QCoreApplication>

QString RecordNotWrittenText(const QString& error) {
    return QCoreApplication::translate("PlanExecutor",
                                       "Nothing was renamed: the record of the batch, which lets "
                                       "it be undone, could not be written (%1).")
        .arg(error);
}
