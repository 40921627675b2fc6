#pragma once

#include "window/MessagePresenter.h"

#include <QList>
#include <QProgressBar>
#include <QStringList>

#include <functional>

// Stands in for the window's message boxes: records each message as "caption: text" with its
// icon, and the progress bar's value at that moment; answers questions as told.
class RecordingPresenter final : public MessagePresenter {
public:
    void ShowMessage(const QString& text, const QString& caption, Icon icon) override {
        static const char* const icons[] = {"", " (information)", " (warning)", " (critical)"};
        shown << caption + ": " + text + icons[int(icon)];
        barValues << (bar ? bar->value() : -1);
        if (whileOpen)
            whileOpen();
    }
    bool Confirm(const QString& text, const QString& caption) override {
        asked << caption + ": " + text;
        return answer;
    }
    // Each failure box takes the next choice; with none left, the plain box that goes on.
    FailureChoice AskAfterFailure(const QString& text, const QString& caption) override {
        if (choices.isEmpty())
            return MessagePresenter::AskAfterFailure(text, caption);
        shown << caption + ": " + text + " (choice)";
        barValues << (bar ? bar->value() : -1);
        if (whileAsked)
            whileAsked();
        return choices.takeFirst();
    }

    QStringList shown;
    QStringList asked;
    bool answer = true;
    QList<int> barValues;
    QProgressBar* bar = nullptr;
    QList<FailureChoice> choices;
    std::function<void()> whileOpen;  // runs while a message is open
    std::function<void()> whileAsked; // runs while a failure box is open
};
