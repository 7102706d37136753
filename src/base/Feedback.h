#pragma once

#include <QString>

namespace quorra {

// Where a long operation reports what it is doing: the status bar of the main window, a console,
// or nothing. Every method may be left as it is.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void showStatus(const QString& text) { (void)text; }
};

// A status sink with the progress gauge and the chance to let the user interface repaint.
class Feedback : public StatusSink {
public:
    virtual void setProgressMaximum(int maximum) { (void)maximum; }
    virtual void setProgress(int position) { (void)position; }
    virtual void advanceProgress() {}
    // Sets the gauge to its maximum.
    virtual void completeProgress() {}
    // Lets pending user-interface events run between the steps of a long operation.
    virtual void processPendingEvents() {}
};

} // namespace quorra
