#pragma once

#include "platform/SafeFileWriter.h"
#include "renaming/LineFailure.h"
#include "renaming/Message.h"
#include "renaming/RenamePlan.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class FileOperations;
class RenameListModel;

// The script of a plan: one line per step, in the plan's order, each
//   RENAME "<folder prefix><from>" "<to>" CR LF
// in the locale's encoding (QFile::encodeName), no byte-order mark; a plan without steps is zero
// bytes. A step's names stand where its row's would, so a batch whose rows wait on nothing gives
// one line per row in row order, and the script that is reviewed is the one that runs, temporary
// names included. The rows the plan refuses get no line; `leftOut` names them with the reason.
// A script is outside input turned into commands: "%" is written "%%" (the batch form, read back
// by tolvane-cmd), and a name that holds a double quote, CR, LF or NUL cannot be written safely,
// so then no script is made at all and `refusal` names the rows.
struct BatchScriptText {
    QByteArray bytes;
    QString refusal;
    std::vector<LineFailure> leftOut;
    bool ok() const { return refusal.isEmpty(); }
};

BatchScriptText BuildBatchScript(const RenameListModel& list, const QString& listedFolder,
                                 const RenamePlan& plan);
// Whether a name (or the folder prefix) can stand between a script line's double quotes.
bool ScriptLineCanHold(QStringView text);

// The lines of steps in `folder` as a script holds them (see above), a block at a time: in
// order, or Back: last first, each step's names the other way round, which is its undo. The
// names are not checked here.
class ScriptLines {
public:
    enum class Order { Forward, Back };
    ScriptLines(const QString& folder, const std::vector<RenameStep>& steps,
                Order order = Order::Forward);
    // Appends the lines not written yet until `bytes` holds `limit` bytes or more; answers
    // whether lines are left.
    bool Append(QByteArray& bytes, qsizetype limit);
    qsizetype ExpectedSize() const;
    // The lines for WriteFileSafely, 64 KiB at a time: whole, the script of 100,000 rows would
    // be 9 MB more at a batch's peak of memory.
    ContentBlocks Blocks();

private:
    const std::vector<RenameStep>& steps;
    const Order order;
    QByteArray prefix;
    std::size_t written = 0;
};

// Where a script stands and what went wrong writing it.
struct BatchFileOutcome {
    QString scriptPath; // absolute
    QString error;      // empty when written
    std::vector<LineFailure> leftOut;
    bool ok() const { return error.isEmpty(); }
};

inline const QString BatchFileName = QStringLiteral("tolvane.bat");

// Writes the script of the plan as fileName in strBatchFolder (empty: the current folder)
// through the safe writer: a new file renamed over the old one, so a rewrite replaces it and a
// link planted there is replaced, never followed. Nothing is written when a row is refused.
BatchFileOutcome WriteBatchFile(const QString& strBatchFolder, const QString& fileName,
                                const RenameListModel& list, const QString& listedFolder,
                                const RenamePlan& plan, FileOperations& ops,
                                Durability durability = Durability::Flushed);

// The "&Batch File" button: the script in the current folder (as tolvane.bat, or beside a file of
// the user's that has that name: BatchFileTarget), then opened in the desktop's editor. Returns
// the message to show when either failed or the script went to another name.
std::optional<Message> CreateBatchFile(const RenameListModel& list, const QString& listedFolder,
                                       FileOperations& ops);
