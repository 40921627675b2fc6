#pragma once

#include <QString>

// The window's modal message boxes go through this seam, so tests record what the user would
// read instead of blocking on a real box.
class MessagePresenter {
public:
    enum class Icon { None, Information, Warning, Critical };
    // What the user chose in a box about one failed row of a batch.
    enum class FailureChoice { GoOn, SkipAll, Stop };

    virtual ~MessagePresenter() = default;

    // Shows the text with an OK button alone and returns when the user has closed it.
    virtual void ShowMessage(const QString& text, const QString& caption, Icon icon) = 0;
    // Asks a question with Yes and No, No the default; true when the user chose Yes.
    virtual bool Confirm(const QString& text, const QString& caption) = 0;
    // A row of a batch failed: going on (OK), "Skip all" (no more boxes for this batch) or
    // "Stop" (no further row). Shown as a plain warning, going on, where no choice is offered.
    virtual FailureChoice AskAfterFailure(const QString& text, const QString& caption) {
        ShowMessage(text, caption, Icon::Warning);
        return FailureChoice::GoOn;
    }
};
