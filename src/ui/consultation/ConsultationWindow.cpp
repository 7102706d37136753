/*
 * Builds the shared frame of the consultation windows and runs their query cycle. runQuery asks
 * the subclass's queryRows for rows, and showRows loads them into the ConsultationRows model,
 * sizes the columns and enables printing. previewReport hands the subclass's report of the shown
 * rows to the report devices' preview. An Error thrown on either path is shown in the context's
 * error box instead of leaving the slot. Subclasses add their range controls through rangeBar; the
 * ones shown call runQuery from their constructors, so rows are loaded before the window appears.
 */
#include "ui/consultation/ConsultationWindow.h"

#include "base/Error.h"
#include "base/UserPrompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace quorra {

ConsultationWindow::ConsultationWindow(ItemDialogContext& context, ReportDevices& devices,
                                       const Clock& clock, const QString& caption,
                                       const QString& queryCaption, std::vector<GridColumn> columns,
                                       QWidget* parent)
    : OkCancelDialog(context, parent)
    , queryButton(new QPushButton(queryCaption, dataPanel))
    , printButton(new QPushButton(QStringLiteral("Imprimir"), dataPanel))
    , grid(new QTableView(dataPanel))
    , m_devices(devices)
    , m_clock(clock)
    , m_rangeBar(new QHBoxLayout)
    , m_rows(new ConsultationRows(std::move(columns), this)) {
    setWindowTitle(caption);
    hideButtonBar();
    // Without the button bar Enter would press nothing; it runs the query instead.
    queryButton->setDefault(true);
    okButton->setDefault(false);

    auto* bar = new QHBoxLayout;
    bar->addLayout(m_rangeBar);
    bar->addStretch();
    bar->addWidget(queryButton, 0, Qt::AlignBottom);
    bar->addWidget(printButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(grid, 1);

    grid->setModel(m_rows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // Row height is one line of the grid's font plus 6 pixels of padding.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);

    // Starts disabled because the model has no rows yet; showRows turns it on once a query returns
    // rows.
    printButton->setEnabled(false);
    connect(queryButton, &QPushButton::clicked, this, &ConsultationWindow::runQuery);
    connect(printButton, &QPushButton::clicked, this, &ConsultationWindow::previewReport);
}

QDate ConsultationWindow::today() const {
    return m_clock.now().date();
}

void ConsultationWindow::tabToButtonsAfter(QWidget* lastRangeControl) {
    setTabOrder(lastRangeControl, queryButton);
    setTabOrder(queryButton, printButton);
    setTabOrder(printButton, grid);
}

void ConsultationWindow::runQuery() {
    try {
        if (std::optional<std::vector<Row>> rows = queryRows())
            showRows(std::move(*rows));
    } catch (const Error& error) {
        context().prompts.showError(error.message());
    }
}

void ConsultationWindow::showRows(std::vector<Row> rows) {
    m_rows->setRows(std::move(rows));
    grid->resizeColumnsToContents();
    printButton->setEnabled(!shownRows().empty());
    // Runs only before the first show, so a query run from a subclass constructor sizes the window
    // to its columns, while later queries keep whatever size the user has set.
    if (!isVisible())
        fitToColumns();
}

void ConsultationWindow::fitToColumns() {
    // Adds the total width of the columns, both frame edges and room for a vertical scrollbar, so
    // that overflowing rows do not cover the last column.
    const int gridWidth = grid->horizontalHeader()->length() + 2 * grid->frameWidth() +
                          grid->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    int width = std::max(gridWidth + margins.left() + margins.right(), sizeHint().width());
    if (const QScreen* screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    resize(width, 480);
}

void ConsultationWindow::previewReport() {
    try {
        m_devices.preview(report(shownRows()), QString(), this);
    } catch (const Error& error) {
        context().prompts.showError(error.message());
    }
}

} // namespace quorra
