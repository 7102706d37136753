#include "core/mail/MailProgram.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorra {

bool ComposeMail(const MailMessage& message, quintptr ownerWindow) {
    Q_UNUSED(ownerWindow);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return false;
    // Qt hands the arguments over in UTF-8 whatever the locale; --utf8 tells xdg-email so.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                          QStringLiteral("--body"), message.body};
    for (const QString& path : message.attachments)
        arguments << QStringLiteral("--attach") << path;

    // The arguments go to the program as they are, never through a shell. xdg-email returns once
    // the mail program has the message; its status tells whether one could be found.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace quorra
