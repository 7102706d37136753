#pragma once

#include "base/UserPrompts.h"

#include <QString>
#include <utility>

namespace quorra::cli {

// The messages of a case-file import (a column the table does not know drops its row and is
// reported), on the error output with the file's name; questions are answered no.
class ImportWarnings : public UserPrompts {
public:
    explicit ImportWarnings(QString file)
        : m_file(std::move(file)) {}
    void showInfo(const QString& message) override { warn(message); }
    void showMessage(const QString& message) override { warn(message); }
    bool confirm(const QString& message) override;
    void showError(const QString& message) override { warn(message); }

private:
    void warn(const QString& message) const;
    QString m_file;
};

} // namespace quorra::cli
