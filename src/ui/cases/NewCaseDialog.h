#pragma once

#include "core/store/NewCaseForm.h"
#include "ui/dialogs/OkCancelDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace quorra {

class CaseNumberEdits;
class CaseSession;
class DataRadioGroup;
class DatePicker;

// "Novo Processo": the unified case number, the contract period, the reference salary and its
// unit of a new case. It opens with the fields "NovoProcesso.txt" remembers; OK runs the checks
// of a new case (each failure in the information box, the focus on its control, the values
// kept) and stores the case, whose identifier newCaseIdentifier() then gives.
class NewCaseDialog : public OkCancelDialog {
    Q_OBJECT
public:
    // currentYear: the year a two-digit ANO is expanded against.
    NewCaseDialog(ItemDialogContext& context, NewCaseForm form, int currentYear,
                  QWidget* parent = nullptr);

    // The PROCESSO_ID of the case stored by OK.
    qint64 newCaseIdentifier() const { return m_form.caseId(); }

    bool focusField(QStringView column) override;

    CaseNumberEdits* numberEdits;
    DatePicker* contractStartPicker;
    DatePicker* contractEndPicker;
    QLineEdit* fixedSalaryEdit;
    DataRadioGroup* fixedSalaryUnitGroup;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRecord();
    // The typed texts into the record; the first one it cannot take is refused.
    std::optional<RecordFailure> takeTypedValues();
    void leaveYear();

    NewCaseForm m_form;
    int m_currentYear;
};

// "Novo" of the main window: the new-case dialog over the session's new-case form; on OK the
// stored case becomes the case shown. The identifier of the case shown, std::nullopt when the
// user cancelled (or showing the new case failed, with its error shown).
std::optional<qint64> CreateNewCase(CaseSession& session, ItemDialogContext& context,
                                    QWidget* parent);

} // namespace quorra
