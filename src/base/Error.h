#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace quorra {

// An error that reaches the user with its own Portuguese message: a calculation that cannot go
// on, a file that cannot be read, a database statement that failed.
class Error : public std::exception {
public:
    explicit Error(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An error raised inside a calculation run; it ends the run.
class CalculationError : public Error {
public:
    using Error::Error;
};

} // namespace quorra
