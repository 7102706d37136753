#pragma once

#include "ui/consultation/ConsultationWindow.h"

namespace quorra {

class MonthComboBox;
class PeriodEditor;
class YearEdit;

// A consultation window over a monthly reference table (year and month columns): the range is
// typed as "Início" and "Fim" month and year, and the rows are shown the latest month first.
// It opens on the months from a year ago onwards. Leaving a year edit expands a short year
// (4 is 2004); a year edit that reaches four digits moves the focus on, from the initial year to
// the final month and from the final year to the query button.
class MonthRangeWindow : public ConsultationWindow {
    Q_OBJECT
public:
    MonthComboBox* initialMonth() const;
    YearEdit* initialYear() const;
    MonthComboBox* finalMonth() const;
    YearEdit* finalYear() const;

protected:
    using ReportOf = ReportDocument (*)(const std::vector<Row>& rows);
    // table: the reference table; report: the printed report of its rows.
    MonthRangeWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                     const QString& caption, const QString& queryCaption, QString table,
                     std::vector<GridColumn> columns, ReportOf report, QWidget* parent);

    std::optional<std::vector<Row>> queryRows() override;
    ReportDocument report(const std::vector<Row>& rows) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void advanceFrom(YearEdit* year, QWidget* next);

    PeriodEditor* m_period;
    QString m_table;
    ReportOf m_report;
};

} // namespace quorra
