#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorra::cli {

// The arguments of one command: options (with or without a value) and positional arguments.
class CommandLine {
public:
    explicit CommandLine(QStringList arguments)
        : m_arguments(std::move(arguments)) {}

    // Removes "--name VALUE" and returns VALUE; std::nullopt when absent. Throws UsageError when
    // the option has no value.
    std::optional<QString> takeValue(const QString& name);
    // Removes "--name" and tells whether it was there.
    bool takeFlag(const QString& name);
    // What is left; throws UsageError when an unknown option is among it.
    QStringList positional() const;

private:
    QStringList m_arguments;
};

// Bad arguments: the command prints its usage text.
class UsageError {
public:
    QString message;
};

} // namespace quorra::cli
