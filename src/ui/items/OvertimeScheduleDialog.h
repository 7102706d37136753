#pragma once

#include "ui/items/ScheduleCalculator.h"

class QRadioButton;

namespace quorra {

// "Jornada de Trabalho - Horas Extras": the overtime schedule calculator on TAB_JT_EXTRA. Beside
// the worked and night hours it computes daytime and night overtime above "Acima da" hours a
// day ("Diária") or a week ("Semanal"), up to "Até a" hours when that is given.
class OvertimeScheduleDialog : public ScheduleCalculator {
    Q_OBJECT
public:
    explicit OvertimeScheduleDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // The monthly overtime of the last "&Apurar" in hours (two decimals); 0 before it.
    long double monthlyDayOvertimeHours() const;
    long double monthlyNightOvertimeHours() const;

    QGroupBox* overtimeBasisGroup;
    QRadioButton* dailyButton;
    QRadioButton* weeklyButton;
    QLineEdit* thresholdEdit;
    QLineEdit* ceilingEdit;
    ResultBoxes dayOvertimeBoxes;
    ResultBoxes nightOvertimeBoxes;

protected:
    void loadOptions(const Row& first) override;
    ScheduleOptions options() const override;
    std::vector<std::pair<QString, QVariant>> optionValues() const override;
    void showSchedule(const WeeklySchedule& schedule) override;
    void applyTemplateOptions(const OvertimeRule& rule) override;
};

} // namespace quorra
