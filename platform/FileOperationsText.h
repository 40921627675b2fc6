#pragma once

#include "platform/system/FileOperations.h"
#include "platform/system/NewNameCheck.h"

#include <QString>

#include <string>
#include <string_view>

// FileOperations and the new-name check for names and reasons as the list holds them: text.

// What a rename came to: errno 0 on success, else the errno and a reason a user can read.
struct FileResult {
    int error = 0;
    QString reason;
    bool ok() const { return error == 0; }
};

// FileOperations::RenameNoReplace of the paths' stored names.
FileResult RenameNoReplace(FileOperations& ops, const QString& from, const QString& to);

// A reason given by the plain C++ layer or by tolvane-cmd, which write English, in the user's
// language; a reason that has no translation stays as it is.
QString SystemReasonText(const std::string& reason);

// FileOperations::ReasonFor as text.
QString ReasonText(int error);

// NewNameProblem of a name held as text; it is encoded only when it may be too long.
NameProblem NewNameProblem(const QString& newName);

// NameProblemText in the user's language.
QString NameProblemReason(NameProblem problem);

// The reason a name held as text cannot be used, in the user's language; empty when it can.
QString NewNameRefusal(const QString& newName);
// The same of a name as it is stored: a batch holds each new name so before its rename, and
// looks for "/" and NUL in its bytes faster than in its text.
QString StoredNameRefusal(std::string_view storedName);
