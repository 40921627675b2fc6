#pragma once

#include <QString>

// Why a batch did not start, whichever method it was to run by: its record, which lets it be
// undone and recovered after a crash, could not be written, for the reason `error` gives.
QString RecordNotWrittenText(const QString& error);
