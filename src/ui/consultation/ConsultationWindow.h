#pragma once

#include "base/Clock.h"
#include "core/reports/ReportDocument.h"
#include "ui/consultation/ConsultationRows.h"
#include "ui/dialogs/OkCancelDialog.h"
#include "ui/reports/ReportDevices.h"

#include <QDate>
#include <optional>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QTableView;

namespace quorra {

// The frame of the windows that look up a reference table: read-only, without the OK/Cancel
// bar (closed from the title bar or with Esc), a bar with the range controls, the query button
// and "Imprimir" on top, and the grid of the rows found. "Imprimir" shows the window's printed
// report of the rows in the preview; it is enabled only while the grid has rows.
class ConsultationWindow : public OkCancelDialog {
    Q_OBJECT
public:
    // Checks the range typed, runs the query and shows its rows. A refused range is shown in
    // the information box, moves the focus to the control to correct and keeps the rows shown.
    void runQuery();
    void previewReport();

    const std::vector<Row>& shownRows() const { return m_rows->rows(); }

    QPushButton* queryButton;
    QPushButton* printButton;
    QTableView* grid;

protected:
    ConsultationWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                       const QString& caption, const QString& queryCaption,
                       std::vector<GridColumn> columns, QWidget* parent);

    // Where the subclass puts its range controls, before the buttons.
    QHBoxLayout& rangeBar() const { return *m_rangeBar; }
    QDate today() const;
    // Tab goes from the last range control to the buttons and the grid.
    void tabToButtonsAfter(QWidget* lastRangeControl);

    // The rows of the range typed; std::nullopt when the range is refused, after the message
    // was shown and the focus moved. May throw Error.
    virtual std::optional<std::vector<Row>> queryRows() = 0;
    virtual ReportDocument report(const std::vector<Row>& rows) const = 0;

private:
    void showRows(std::vector<Row> rows);
    // Opens wide enough for every column of the grid, as far as the screen allows.
    void fitToColumns();

    ReportDevices& m_devices;
    const Clock& m_clock;
    QHBoxLayout* m_rangeBar;
    ConsultationRows* m_rows;
};

// Creates the window of the type over the context's database and message boxes and shows it
// modally, with the machine's printer and the preview window.
template <class Window> void ShowConsultation(ItemDialogContext& context, QWidget* parent) {
    ReportDevices devices;
    SystemClock clock;
    Window window(context, devices, clock, parent);
    window.exec();
}

} // namespace quorra
