#include "core/mail/CaseMail.h"

#include "base/UserPrompts.h"
#include "core/mail/MailProgram.h"
#include "core/session/CaseSession.h"

namespace quorra {

bool SendCaseByEmail(CaseSession& session, UserPrompts& prompts, quintptr ownerWindow) {
    if (!session.hasCase()) {
        prompts.showMessage(QStringLiteral("Processo não encontrado."));
        return false;
    }
    if (!session.postIfEditing())
        return false;
    const MailMessage message{
        QStringLiteral("Quorra"), QStringLiteral("Cálculo em anexo."), {session.caseFilePath()}};
    if (!ComposeMail(message, ownerWindow)) {
        prompts.showCaptionedError(QStringLiteral("Error"),
                                   QStringLiteral("Error while trying to send email"));
        return false;
    }
    return true;
}

} // namespace quorra
