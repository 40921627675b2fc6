#pragma once

// What the benchmarks of the real window share: folders of numbered files, a message box that
// stops the clock, the window opened on a folder as the program opens it, and keystrokes in its
// template field timed until the list has painted them.

#include "bench/Median.h"
#include "platform/LargeBlocks.h"
#include "platform/Volumes.h"
#include "rows/RenameListModel.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QByteArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace bench {

// What a benchmark of the window readies before its QApplication: offscreen unless
// QT_QPA_PLATFORM says otherwise, a throw-away XDG_DATA_HOME on disk for the undo record (as a
// home folder would be), its figures printed as they come, also into a file, and large blocks
// given back when freed, as the program does.
class WindowBenchSetup {
public:
    explicit WindowBenchSetup(const char* benchName)
        : home(QStringLiteral("/var/tmp/%1_home-XXXXXX").arg(QLatin1String(benchName))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        GiveLargeBlocksBackWhenFreed();
    }
    QString DataHome() const { return home.path(); }

private:
    QTemporaryDir home;
};

// Names as a camera gives them, so the template and the sort have real work.
inline QByteArray FileName(int i) {
    return "IMG_" + QByteArray::number(i) + (i % 4 == 0 ? ".png" : ".jpg");
}

inline bool MakeFiles(const QString& folder, int count) {
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    for (int i = 0; i < count; ++i) {
        const int fd =
            ::open((prefix + FileName(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// Answers every question with Yes, and notes when the first message after Arm() arrives: the
// moment the user would read it.
class StopwatchPresenter final : public MessagePresenter {
public:
    void Arm() {
        messages.clear();
        stoppedNs = -1;
        clock.start();
    }
    void ShowMessage(const QString& text, const QString&, Icon) override {
        if (stoppedNs < 0)
            stoppedNs = clock.nsecsElapsed();
        messages << text;
    }
    bool Confirm(const QString&, const QString&) override { return true; }

    double StoppedMs() const { return stoppedNs / 1e6; }
    const QStringList& Messages() const { return messages; }

private:
    QElapsedTimer clock;
    qint64 stoppedNs = -1;
    QStringList messages;
};

// The milliseconds from `act` to the first message it shows, with a FAULT line when that
// message is not the one alone that `expected` says (`what` names the action).
template <typename Act>
double TimedToMessage(StopwatchPresenter& messages, const char* what, const QString& expected,
                      Act act) {
    messages.Arm();
    act();
    if (messages.Messages() != QStringList{expected})
        std::printf("  FAULT: the %s said \"%s\"\n", what,
                    qPrintable(messages.Messages().join(" | ").left(300)));
    return messages.StoppedMs();
}

// "Undo last renaming" of `form`'s last batch, timed as TimedToMessage times it.
inline double TimedUndo(Form1& form, StopwatchPresenter& messages) {
    return TimedToMessage(messages, "undo",
                          QStringLiteral("Every file of the last renaming has its old name again."),
                          [&] { form.UndoLastRenaming(); });
}

// The window on `folder`, loaded as main loads it.
inline std::unique_ptr<Form1> OpenWindow(const QString& folder, MessagePresenter& messages) {
    auto form = std::make_unique<Form1>(Form1Setup{MountedVolumes(), folder, {}}, messages);
    form->Form1_Load();
    return form;
}

inline double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Notes when the list's viewport has finished painting, and when the conflict marks arrive.
class ListWatch : public QObject {
public:
    explicit ListWatch(RenameListView& list)
        : viewport(*list.viewport()) {
        viewport.installEventFilter(this);
        connect(&list.Model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.contains(RenameListModel::ConflictRole) && markedNs < 0)
                        markedNs = clock.nsecsElapsed();
                });
    }

    void Start() {
        paintedNs = markedNs = -1;
        clock.start();
    }
    bool Painted() const { return paintedNs >= 0; }
    bool Marked() const { return markedNs >= 0; }
    double PaintedMs() const { return paintedNs / 1e6; }
    double MarkedMs() const { return markedNs / 1e6; }

protected:
    // The paint is delivered from here, so the time taken after it is the end of the paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (&viewport != watched || event->type() != QEvent::Paint || inPaint)
            return false;
        inPaint = true;
        QCoreApplication::sendEvent(watched, event);
        inPaint = false;
        if (paintedNs < 0 && clock.isValid())
            paintedNs = clock.nsecsElapsed();
        return true;
    }

private:
    QWidget& viewport;
    QElapsedTimer clock;
    qint64 paintedNs = -1;
    qint64 markedNs = -1;
    bool inPaint = false;
};

// Runs the event loop until `done` or `ms` have passed.
template <typename Done> void Await(Done done, int ms = 1000) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The window on `folder` shown, the template "Trip ####_*" on with the cursor at the end of its
// field, and every paint of the set-up done: ready for keystrokes.
inline std::unique_ptr<Form1> OpenForTyping(const QString& folder, MessagePresenter& messages) {
    auto form = OpenWindow(folder, messages);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::printf("  the window was not shown\n");
    form->Check1->setChecked(true);
    form->Text4->setFocus();
    form->Text4->setText(QStringLiteral("Trip ####_*"));
    form->Text4->end(false);
    Await([] { return false; });
    return form;
}

// Keystroke number `keystroke` in the template field, with `watch`'s clock started: a letter
// typed, then taken back at the next, so every key changes every row's new name.
inline void TypeKeystroke(Form1& form, ListWatch& watch, int keystroke) {
    watch.Start();
    QTest::keyClick(form.Text4, keystroke % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
}

} // namespace bench
