#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The user's mail program, which composes a message for the user to complete and send: Simple
// MAPI on Windows, xdg-email elsewhere.
namespace quorra {

// A message without recipient: the user chooses it in the compose window.
struct MailMessage {
    QString subject;
    QString body;
    QStringList attachments; // full paths
};

// Opens the mail program's compose window with the message filled in and returns once the
// program has taken it. ownerWindow is the native handle of the window the compose window
// belongs to (0 for none). False when no mail program could be reached; what happens after the
// hand-over (the user cancels, the program refuses) is the mail program's own business.
bool ComposeMail(const MailMessage& message, quintptr ownerWindow);

} // namespace quorra
