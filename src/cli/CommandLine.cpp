/*
 * Pulls options out of one command's argument list, one take at a time, so that positional can
 * check whatever is left over.
 */
#include "cli/CommandLine.h"

namespace quorra::cli {

std::optional<QString> CommandLine::takeValue(const QString& name) {
    // Only the first occurrence is taken. With ["--home","a","--home","b"] it returns "a", and the
    // leftover "--home" is later refused by positional.
    const qsizetype at = m_arguments.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= m_arguments.size())
        throw UsageError{QStringLiteral("A opção %1 precisa de um valor.").arg(name)};
    const QString value = m_arguments.at(at + 1);
    m_arguments.remove(at, 2);
    return value;
}

bool CommandLine::takeFlag(const QString& name) {
    return m_arguments.removeAll(name) > 0;
}

QStringList CommandLine::positional() const {
    for (const QString& argument : m_arguments) {
        if (argument.startsWith(QLatin1String("--")))
            throw UsageError{QStringLiteral("Opção desconhecida: %1.").arg(argument)};
    }
    return m_arguments;
}

} // namespace quorra::cli
