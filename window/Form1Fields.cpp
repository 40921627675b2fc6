// Template fields: the rows' photo and music fields read in the background by tolvane-meta.
#include "window/Form1.h"

#include "metadata/MetadataReader.h"
#include "metadata/RowMetadata.h"
#include "metadata/TemplateFields.h"
#include "rows/RenameListModel.h"
#include "window/FileList.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// A file that takes a metadata parser longer than this is given up as unreadable.
constexpr auto kFileTimeout = 10s;
// Readings that come in are shown together at most this often: each showing writes the rows'
// names and checks the whole list for conflicts again, which at 100,000 rows takes a few tens
// of milliseconds, and typing must not wait behind it.
constexpr auto kShowReadingsEvery = 100ms;

} // namespace

void Form1::CreateFieldReading() {
    metadataReader = new MetadataReader(MetadataReader::DefaultHelper(), kFileTimeout, 4, this);
    rowMetadata = new RowMetadata(*metadataReader, this);
    connect(rowMetadata, &RowMetadata::rowsRead, this, [this](const std::vector<int>& rows) {
        rowsReadSinceShown.insert(rowsReadSinceShown.end(), rows.begin(), rows.end());
        if (!showReadings->isActive())
            showReadings->start();
    });
    showReadings = new QTimer(this);
    showReadings->setSingleShot(true);
    showReadings->setInterval(kShowReadingsEvery);
    connect(showReadings, &QTimer::timeout, this,
            [this] { FieldRowsRead(std::exchange(rowsReadSinceShown, {})); });
    // Any change of the rows (a new listing, Delete, another order) hands them over again.
    RenameListModel& model = ListBox1->Model();
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { fieldRowsStale = true; });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { fieldRowsStale = true; });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [this] { fieldRowsStale = true; });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [this] { fieldRowsStale = true; });
    Text4->setToolTip(FieldNames());
}

RowMetadata* Form1::FieldRows() {
    if (!fieldRowsStale)
        return rowMetadata;
    fieldRowsStale = false;
    // Rows read under the old row numbers: the preview that follows writes every row anyway.
    rowsReadSinceShown.clear();
    // Readings of a folder left behind are dropped; what came in stays in the cache.
    if (File1->Path() != fieldRowsFolder) {
        rowMetadata->CancelReading();
        fieldRowsFolder = File1->Path();
        fieldReadingTotal = 0;
    }
    std::vector<QString> paths;
    const std::vector<RenameRow>& rows = ListBox1->Model().rows();
    paths.reserve(rows.size());
    const QString listed = File1->Path() + u'/';
    for (const RenameRow& row : rows)
        paths.push_back(row.folder.isEmpty() ? listed + row.oldName
                                             : row.folder + u'/' + row.oldName);
    rowMetadata->SetFiles(std::move(paths));
    return rowMetadata;
}

void Form1::FieldRowsRead(const std::vector<int>& rows) {
    const PreviewRules rules = Rules();
    if (rules.templateOn && !fieldRowsStale)
        UpdateRows(ListBox1->Model(), rules, start.nLastArg, rows, *rowMetadata);
    ShowFieldProgress();
    ScheduleConflictCheck();
    if (rowOrderWaitsForFields && rowMetadata->PendingCount() == 0)
        ApplyRowOrder();
}

void Form1::ShowFieldProgress() {
    const int pending = rowMetadata->PendingCount();
    if (pending == 0) {
        fieldReadingTotal = 0;
        ProgressBar1->setValue(0);
        return;
    }
    fieldReadingTotal = std::max(fieldReadingTotal, pending);
    ProgressBar1->setRange(0, fieldReadingTotal);
    ProgressBar1->setValue(fieldReadingTotal - pending);
}

bool Form1::FieldsStillPending() {
    const std::vector<RenameRow>& rows = ListBox1->Model().rows();
    // Translated once: a translation a row cost more than the rest of a batch's first step.
    const QString pendingReason = PendingReason();
    const auto pending = std::count_if(rows.begin(), rows.end(), [&](const RenameRow& row) {
        return !row.fieldProblem.isEmpty() && row.fieldProblem == pendingReason;
    });
    if (pending == 0)
        return false;
    messages.ShowMessage(
        pending == 1
            ? tr("The fields of 1 file are still being read. Rename once the progress bar is "
                 "empty again.")
            : tr("The fields of %1 files are still being read. Rename once the progress bar is "
                 "empty again.")
                  .arg(pending),
        "Tolvane", MessagePresenter::Icon::Information);
    return true;
}
