#pragma once

#include "core/reference/CorrectionCriterion.h"
#include "core/store/CaseRecord.h"

#include <QDate>
#include <QDialog>
#include <array>

class QLabel;
class QRadioButton;

namespace quorra {

class DatePicker;
class UserPrompts;

// What the criteria dialog starts from: the case's criterion and filing date, and the dates its
// checks and its summary of the phases read.
struct CriteriaDialogInput {
    CorrectionCriterion criterion = CorrectionCriterion::Law14905;
    QDate filingDate;    // DATA_AJUIZAMENTO; null when the case has none
    QDate interestStart; // the start date of the interest dialog, which stands in for it
    QDate contractStart;
    QDate updateDate;
    ReflexRule reflexRule = ReflexRule::CourtPractice;
};

// "Critérios de Atualização": the correction criterion of the case (three choices) and the filing
// date that splits its phases, with the phases it gives shown as they are chosen, and the rule of
// the averages behind the reflexes ("Médias e reflexos"). OK refuses,
// with its message and the focus on the date, what CheckCriteria refuses and a text that is no
// date.
class CriteriaDialog : public QDialog {
    Q_OBJECT
public:
    CriteriaDialog(UserPrompts& prompts, const CriteriaDialogInput& input,
                   QWidget* parent = nullptr);

    CorrectionCriterion criterion() const;
    // The filing date typed; null when the field was left empty.
    QDate filingDate() const;
    ReflexRule reflexRule() const;

    void accept() override;

    // In the order of the criteria: daily index, ADC 58/59, Lei 14.905/2024.
    std::array<QRadioButton*, 3> criterionButtons;
    DatePicker* filingDatePicker;
    QLabel* phasesLabel;
    // "Conforme a jurisprudência do TST", "Como antes".
    std::array<QRadioButton*, 2> reflexButtons;

private:
    void showPhases();

    UserPrompts& m_prompts;
    CriteriaDialogInput m_input;
};

} // namespace quorra
