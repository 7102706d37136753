#pragma once

#include "ui/dialogs/OkCancelDialog.h"

class QLineEdit;

namespace quorra {

class CaseFileDialogs;
class CaseNumberEdits;
class CaseSession;

// "Salvar Como": the unified case number of the case shown, check digit included, typed anew.
// A full edit hands the focus on (the check digit to "&OK"); leaving the year expands two
// digits. OK stores the number as typed, the check digit unchecked, and moves the case to it; a
// refused field keeps the dialog open with the focus on its edit.
class SaveCaseAsDialog : public OkCancelDialog {
    Q_OBJECT
public:
    // currentYear: the year a two-digit ANO is expanded against.
    SaveCaseAsDialog(ItemDialogContext& context, CaseSession& session, int currentYear,
                     QWidget* parent = nullptr);

    bool focusField(QStringView column) override;

    CaseNumberEdits* numberEdits;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CaseSession& m_session;
    int m_currentYear;
};

// "Salvar Como" of the main window, the whole flow: a pending edit of the case is posted (its
// file written under the old name), the renumbering dialog runs, then the save dialog proposes
// the case file name of the new number in the folder of the current file. True when the case was
// written to the chosen file, which it is written to from then on. When the save dialog is
// cancelled after a renumbering, the case keeps being written in the folder of its current
// file, under the name of its new number.
bool SaveCaseAs(CaseSession& session, ItemDialogContext& context, CaseFileDialogs& fileDialogs,
                QWidget* parent);

} // namespace quorra
