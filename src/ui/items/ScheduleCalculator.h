#pragma once

#include "core/entry/WorkSchedule.h"
#include "ui/dialogs/OkCancelDialog.h"

#include <QVariant>
#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace quorra {

class ItemGrid;
class RecordNavigator;

// What the two work-schedule calculators share: the typical week of the case in a grid (rows
// written as soon as they are posted), the options group "Opções:" with the templates, the
// night period and the reduced night hour, "&Apurar", the result boxes of "Apuração:" and
// "Copiar Resultado". OK stores the options on every row of the week.
class ScheduleCalculator : public OkCancelDialog {
    Q_OBJECT
public:
    using ResultBoxes = std::array<QLineEdit*, 9>; // seven days, "Semana", "Mês"

    ScheduleCalculator(ItemDialogContext& context, const TableDef& table,
                       QWidget* parent = nullptr);

    // "Copiar Resultado" is ticked.
    bool copyResultRequested() const;
    // "&Apurar": computes the week (a pending row is posted first) and shows it.
    void computeWeek();
    // Replaces the week by the template of that index of "Modelos de Jornada"; false for
    // "Nenhum" or a cancelled choice (-1).
    bool applyTemplate(int index);

    bool focusField(QStringView column) override;

    RecordNavigator* navigator;
    ItemGrid* grid;
    QGroupBox* optionsGroup;
    QPushButton* templatesButton;
    QLineEdit* nightStartEdit;
    QLineEdit* nightEndEdit;
    QCheckBox* reducedNightHourBox;
    QPushButton* computeButton;
    QGroupBox* resultsGroup;
    ResultBoxes workedHoursBoxes;
    ResultBoxes nightHoursBoxes;
    QCheckBox* copyResultBox;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;
    // The options shown for the first row of the week, and the options as the editors hold
    // them (for "&Apurar" and for OK).
    virtual void loadOptions(const Row& first);
    virtual ScheduleOptions options() const;
    virtual std::vector<std::pair<QString, QVariant>> optionValues() const;
    // Shows a computed week; the base shows the worked and night rows.
    virtual void showSchedule(const WeeklySchedule& schedule);
    // The options of the overtime calculator a template brings.
    virtual void applyTemplateOptions(const OvertimeRule& rule) { (void)rule; }

    // A control of the options group, above "&Apurar".
    void addOption(QWidget* widget);
    // A row of result boxes under "Apuração:" with its caption.
    ResultBoxes addResultRow(const QString& caption, bool boldMonth = false);
    // A weekly figure of each day and of the week as hours and minutes, the month as hours.
    static void showFigures(const ResultBoxes& boxes, const WeeklySchedule& schedule,
                            int ScheduleFigures::*figure);
    // The last computed month, zero before "&Apurar".
    const ScheduleFigures& monthFigures() const { return m_month; }
    // The number an editor holds, read without its colon; 0 when it holds none.
    static int editorNumber(const QLineEdit* editor);

private:
    // Posts the row being edited (a failing check is reported); false when it was refused.
    bool postPendingRow();
    void clearResults();
    void chooseWeekTemplate();

    QVBoxLayout* m_optionsLayout;
    QGridLayout* m_results;
    std::vector<ResultBoxes> m_resultRows;
    ScheduleFigures m_month;
};

} // namespace quorra
