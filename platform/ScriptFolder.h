#pragma once

#include <QString>

// The private per-user folder that the script of a rename run is written to and run from. A
// fixed script name in a folder that others can write is a way in (they could plant a link or
// swap the script between writing and running), so the folder must be ours alone: a real folder,
// not a link, owned by this user, mode 0700.
struct ScriptFolder {
    QString path;  // ready for use when error is empty
    QString error; // why the folder cannot be used, as a message
    bool ok() const { return error.isEmpty(); }
};

// QStandardPaths::AppLocalDataLocation, created with mode 0700 where it is missing.
ScriptFolder PrivateScriptFolder();

// The same checks and creation for a given folder.
ScriptFolder PrepareScriptFolder(const QString& path);
