#pragma once

namespace quorra {

// Makes Qt's own texts (file dialogs, the folder browser, the context menus of the edits, the
// buttons of the message boxes) Brazilian Portuguese whatever the system locale: the
// distribution's translations of Qt are loaded and pt_BR becomes the default locale. Call once,
// after the application object exists. False when the translations are not installed (the texts
// then stay in English).
bool LoadPortugueseTranslations();

} // namespace quorra
