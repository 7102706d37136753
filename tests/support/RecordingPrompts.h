#pragma once

#include "base/UserPrompts.h"

#include <QStringList>
#include <deque>

namespace quorra::test {

// Message boxes for tests: what was shown is recorded, confirmations are answered from a queue
// (No when it is empty).
class RecordingPrompts : public UserPrompts {
public:
    void showInfo(const QString& message) override { infos << message; }
    void showMessage(const QString& message) override { messages << message; }
    bool confirm(const QString& message) override {
        questions << message;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showError(const QString& message) override { errors << message; }
    void showCaptionedError(const QString& caption, const QString& message) override {
        errorCaptions << caption;
        errors << message;
    }

    QStringList infos;
    QStringList messages;
    QStringList questions;
    QStringList errors;
    QStringList errorCaptions; // of the errors shown with a caption of their own
    std::deque<bool> answers;
};

} // namespace quorra::test
