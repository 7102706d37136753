#pragma once

#include "core/database/Row.h"
#include "core/entry/PeriodChecks.h"
#include "core/store/CalculationItems.h"
#include "ui/dialogs/GridItemDialog.h"

class QPushButton;

namespace quorra {

// What the overtime and night-premium grids share: one row per period of months with monthly
// average hours and the parameters of the hour's value. Opening a case without rows shows the
// default row over the whole contract (and stores the schedule calculator's default options);
// a new row gets the next SEQUENCIAL and the parameters of the row it follows; "Apurar Médias"
// and "Opções" are links opened by a double click, or by Space or Enter on the current cell; a
// case left without rows gives Cancel.
class AverageHoursGrid : public GridItemDialog {
    Q_OBJECT
public:
    // parameters: the hour-value columns a new row takes over; averages: the average columns.
    AverageHoursGrid(ItemDialogContext& context, CalculationItem item, QStringList parameters,
                     QStringList averages, QWidget* parent = nullptr);

    QPushButton* reflexesButton;

protected:
    std::optional<RecordFailure> openRows() override;
    // The average checks after the period checks.
    virtual std::optional<RecordFailure> checkAverages(const Row& row) const = 0;
    // The links "Jornada de Trabalho" and "Valor da Hora".
    virtual void openSchedule() = 0;
    virtual void editHourValue() = 0;
    // Puts the calculator's averages into the current row and posts it into the cache.
    void copyAverages(const std::function<void(Row&)>& set);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the link of the grid's cell; false when the cell is not a link of the current row.
    bool openLink(const QModelIndex& index);
    void initializeNewRow(Row& row);
    qint64 nextSequence() const;

    CalculationItem m_item;
    QStringList m_parameters;
    QStringList m_averages;
    ContractDates m_contract;
    std::optional<Row> m_openingRow; // the default row of a case without rows
    std::optional<Row> m_remembered; // whose parameters the next new row takes
};

} // namespace quorra
