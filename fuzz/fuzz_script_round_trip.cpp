// The script writer and tolvane-cmd's parser together: for every list the writer accepts, the
// parser reads back exactly the bytes written for each row's source path and new name, one
// command per row in row order; a list holding a name the script cannot carry (a double quote, CR,
// LF, NUL) is refused whole, and a list of well-formed names without them is accepted.
//
// A lone surrogate cannot be written in the locale's encoding: it comes back as U+FFFD, which
// would name another file. No name from the file system or from a text field holds one, and the
// writer may refuse such a list or write it; when it writes it, the lines still come back whole.

#include "fuzz/FuzzInput.h"
#include "interpreter/ScriptParser.h"
#include "renaming/BatchScript.h"
#include "renaming/FolderPrefix.h"
#include "rows/RenameListModel.h"

#include <QFile>

#include <vector>

namespace {

constexpr int kMaxRows = 6;

bool Unscriptable(const QString& text) {
    return text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n') ||
           text.contains(QChar(0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int rowCount = in.Byte() % (kMaxRows + 1);
    const int ownFolders = in.Byte();
    const QStringList texts = in.Texts();
    const QString listedFolder = texts.value(0);

    std::vector<RenameRow> rows;
    qsizetype next = 1;
    for (int i = 0; i < rowCount; ++i) {
        RenameRow row{texts.value(next), texts.value(next + 1), {}};
        next += 2;
        if (ownFolders & (1 << i))
            row.folder = texts.value(next++);
        rows.push_back(row);
    }
    RenameListModel list;
    list.AppendRows(rows);

    // A row whose file is outside the listed folder is refused and gets no line; every other row
    // is one step, in row order, renamed inside the listed folder. No conflict is checked, so
    // every name reaches the writer, which holds to the same for any plan.
    const QString prefix = FolderPrefix(listedFolder);
    std::vector<RenameRow> written;
    RenamePlan plan;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        const QString outside = OutsideFolderRefusal(row, listedFolder);
        if (!outside.isEmpty()) {
            plan.refused.push_back({int(i), outside, -1});
            continue;
        }
        written.push_back(row);
        plan.steps.push_back({int(i), row.oldName, row.newName, -1, -1, {}});
    }
    bool unscriptable = false;
    bool wellFormed = true;
    for (const RenameRow& row : written) {
        for (const QString& name : {prefix + row.oldName, row.newName}) {
            unscriptable = unscriptable || Unscriptable(name);
            wellFormed = wellFormed && WellFormed(name);
        }
    }

    const BatchScriptText script = BuildBatchScript(list, listedFolder, plan);
    if (unscriptable)
        Require(!script.ok(), "a name with a quote, CR, LF or NUL refuses the list");
    else if (wellFormed)
        Require(script.ok(), "a list of well-formed names without them is written",
                {script.refusal});
    if (!script.ok()) {
        Require(script.bytes.isEmpty(), "a refused list gives no script");
        return 0;
    }
    if (written.empty())
        Require(script.bytes.isEmpty(), "an empty list gives an empty script");

    const ParsedScript commands = ParseScript(script.bytes.toStdString());
    Require(commands.size() == written.size(), "one command per row in the listed folder");
    for (size_t i = 0; i < written.size(); ++i) {
        const ScriptCommand& command = commands[i];
        const QString sourcePath = prefix + written[i].oldName;
        const QString refusal = QUtf8StringView(command.refusal).toString();
        Require(refusal.isEmpty(), "every written line can be carried out",
                {sourcePath, written[i].newName, refusal});
        Require(command.lineNumber == int(i + 1), "commands keep the row order");
        // The interpreter takes the names as the bytes the writer wrote for them.
        Require(command.sourcePath == QFile::encodeName(sourcePath).toStdString(),
                "the parser reads back the row's source path",
                {sourcePath, QUtf8StringView(command.sourcePath).toString()});
        Require(command.newName == QFile::encodeName(written[i].newName).toStdString(),
                "the parser reads back the row's new name",
                {written[i].newName, QUtf8StringView(command.newName).toString()});
    }
    return 0;
}
