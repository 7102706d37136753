#pragma once

#include <QtGlobal>

// The e-mail button of the main window: the case file goes to the user's mail program as the
// only attachment of a new message, which the user completes and sends there.
namespace quorra {

class CaseSession;
class UserPrompts;

// Posts the case shown (which writes its case file) and hands the file to the mail program with
// the subject "Quorra" and the text "Cálculo em anexo.". ownerWindow is the native handle of
// the main window, which the compose window keeps disabled while it is open. False, after its
// message, when no case is open, the post was refused or no mail program could be reached.
bool SendCaseByEmail(CaseSession& session, UserPrompts& prompts, quintptr ownerWindow = 0);

} // namespace quorra
