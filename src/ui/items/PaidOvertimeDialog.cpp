/*
 * Lets the user enter the day and night overtime hours already paid in each month of a row's
 * period, and choose global or month-by-month deduction. editPaidHours builds one table row per
 * month of the period, fills the cells from the stored HORAS_PAGAS text and runs the dialog. On OK
 * it writes m_text, which storeOnOk built from the table, and the month-by-month flag into the
 * current row. fillAll copies the two "same number in every month" figures into every row and
 * remembers them in m_appliedForAll, so storeOnOk can ask about figures typed there but never
 * applied. keepTypedCell runs before the table is read, so a cell still open in its editor is not
 * lost.
 */
#include "ui/items/PaidOvertimeDialog.h"

#include "base/Calendar.h"
#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "core/database/Row.h"
#include "core/engine/PaidOvertime.h"
#include "core/entry/CaseRowsModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

namespace quorra {

namespace {

// Column 0 holds the month caption; these are the two editable hour columns.
constexpr int kDayColumn = 1;
constexpr int kNightColumn = 2;

// Caption as a two-digit month, a slash and a four-digit year.
QString MonthText(const QDate& month) {
    return month.toString(QStringLiteral("MM/yyyy"));
}

QTableWidgetItem* HoursItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

PaidOvertimeDialog::PaidOvertimeDialog(ItemDialogContext& context, QWidget* parent)
    : OkCancelDialog(context, parent)
    , monthsTable(new QTableWidget(0, 3, dataPanel))
    , allDayEdit(new QLineEdit(dataPanel))
    , allNightEdit(new QLineEdit(dataPanel))
    , applyToAllButton(new QPushButton(QStringLiteral("&Aplicar a todos os meses"), dataPanel))
    , monthByMonthBox(new QCheckBox(QStringLiteral("&Dedução mês a mês"), dataPanel)) {
    setWindowTitle(QStringLiteral("Horas Extras Já Pagas"));
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* all =
        new QGroupBox(QStringLiteral("Mesmo número em todos os meses do período"), dataPanel);
    auto* allLayout = new QHBoxLayout(all);
    auto* dayLabel = new QLabel(QStringLiteral("D&iurnas:"), all);
    dayLabel->setBuddy(allDayEdit);
    auto* nightLabel = new QLabel(QStringLiteral("&Noturnas:"), all);
    nightLabel->setBuddy(allNightEdit);
    for (QLineEdit* edit : {allDayEdit, allNightEdit}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(80);
    }
    allLayout->addWidget(dayLabel);
    allLayout->addWidget(allDayEdit);
    allLayout->addWidget(nightLabel);
    allLayout->addWidget(allNightEdit);
    allLayout->addWidget(applyToAllButton);
    allLayout->addStretch();
    layout->addWidget(all);

    auto* tableLabel = new QLabel(QStringLiteral("&Horas pagas em cada mês:"), dataPanel);
    tableLabel->setBuddy(monthsTable);
    layout->addWidget(tableLabel);
    monthsTable->setHorizontalHeaderLabels(
        {QStringLiteral("Mês"), QStringLiteral("Diurnas pagas"), QStringLiteral("Noturnas pagas")});
    monthsTable->verticalHeader()->hide();
    monthsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    monthsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    monthsTable->setTabKeyNavigation(false);
    layout->addWidget(monthsTable);

    monthByMonthBox->setToolTip(
        QStringLiteral("Desmarcado (padrão, OJ 415 da SDI-1 do TST): o total pago no período é "
                       "deduzido do total devido; o que um mês pagou a mais abate as horas dos "
                       "outros meses, do primeiro em diante. Marcado: cada mês deduz só as suas "
                       "horas pagas."));
    layout->addWidget(monthByMonthBox);
    layout->addWidget(new QLabel(QStringLiteral("Sem a marca, a dedução é global (OJ 415 da "
                                                "SDI-1 do TST): total devido − total pago."),
                                 dataPanel));

    // The result of fillAll is ignored here; on failure it has already shown its message and moved
    // the focus.
    connect(applyToAllButton, &QPushButton::clicked, this, [this] { fillAll(); });
    setTabOrder(allDayEdit, allNightEdit);
    setTabOrder(allNightEdit, applyToAllButton);
    setTabOrder(applyToAllButton, monthsTable);
    setTabOrder(monthsTable, monthByMonthBox);
    resize(460, 440);
}

bool PaidOvertimeDialog::editPaidHours(CaseRowsModel& rows) {
    if (rows.currentRow() < 0)
        return false;
    const Row& row = rows.current();
    // The months are taken from a copy with HORAS_PAGAS emptied, so a stored text that periodHours
    // would refuse cannot keep the months from being listed. Only a period that is not valid gives
    // no months.
    Row withoutPaid = row;
    withoutPaid.setText(u"HORAS_PAGAS", QString());
    const std::optional<std::vector<PaidOvertime::MonthHours>> months =
        PaidOvertime::periodHours(withoutPaid);
    if (!months) {
        context().prompts.showInfo(
            QStringLiteral("Informe um período válido antes das horas já pagas."));
        return false;
    }
    // A stored text the run would refuse is shown as far as it can be read; OK writes the
    // months of the period alone.
    if (QString error; !PaidOvertime::periodHours(row, &error)) {
        context().prompts.showInfo(
            error +
            QStringLiteral(" Ao confirmar, só as horas dos meses do período são gravadas."));
    }
    // Stored months keyed by year and month. When the stored text does not parse, the map stays
    // empty and every cell starts blank.
    std::map<int, PaidOvertime::Month> paid;
    if (const auto stored = PaidOvertime::parse(row.text(u"HORAS_PAGAS"))) {
        for (const PaidOvertime::Month& month : *stored)
            paid[YearMonthKey(month.year, month.month)] = month;
    }
    // m_months runs parallel to the table rows; storeOnOk takes the year and month of row i from
    // it.
    m_months.clear();
    monthsTable->setRowCount(static_cast<int>(months->size()));
    for (int i = 0; i < static_cast<int>(months->size()); ++i) {
        const QDate month((*months)[static_cast<size_t>(i)].year,
                          (*months)[static_cast<size_t>(i)].month, 1);
        m_months.push_back(month);
        auto* caption = new QTableWidgetItem(MonthText(month));
        // Only the enabled flag is set, so the caption can be neither selected nor edited.
        caption->setFlags(Qt::ItemIsEnabled);
        monthsTable->setItem(i, 0, caption);
        const auto found = paid.find(YearMonthKey(month.year(), month.month()));
        const bool has = found != paid.end();
        // A zero figure shows as an empty cell, which storeOnOk reads back as 0.
        monthsTable->setItem(i, kDayColumn,
                             HoursItem(has && found->second.dayHours != 0
                                           ? PaidOvertime::hoursText(found->second.dayHours)
                                           : QString()));
        monthsTable->setItem(i, kNightColumn,
                             HoursItem(has && found->second.nightHours != 0
                                           ? PaidOvertime::hoursText(found->second.nightHours)
                                           : QString()));
    }
    monthByMonthBox->setChecked(IsYes(row.text(u"IND_DEDUCAO_MES_A_MES")));
    // The cursor starts on the day hours of the first month; an empty period leaves no current
    // cell.
    if (monthsTable->rowCount() > 0)
        monthsTable->setCurrentCell(0, kDayColumn);
    if (exec() != QDialog::Accepted)
        return false;
    // After OK this is the text storeOnOk last built from the table.
    const QString text = m_text;
    const QString monthByMonth = BoolToSN(monthByMonthBox->isChecked());
    // Both fields are set in a single change of the current row.
    rows.changeCurrent([&](Row& current) {
        current.setText(u"HORAS_PAGAS", text);
        current.setText(u"IND_DEDUCAO_MES_A_MES", monthByMonth);
    });
    return true;
}

// A cell still being typed in holds its text in its editor, and the buttons take no focus that
// would close it: moving the current cell away and back keeps the text in the table.
void PaidOvertimeDialog::keepTypedCell() {
    const QModelIndex current = monthsTable->currentIndex();
    if (!current.isValid() || monthsTable->indexWidget(current) == nullptr)
        return;
    // Clearing the current index is what makes the view leave the cell; setting it back puts the
    // cursor where it was.
    monthsTable->setCurrentIndex(QModelIndex());
    monthsTable->setCurrentIndex(current);
}

// Both figures are checked before any cell changes, so a bad night figure leaves the day column
// untouched too. Empty figures pass and blank that column in every month.
bool PaidOvertimeDialog::fillAll() {
    keepTypedCell();
    for (QLineEdit* edit : {allDayEdit, allNightEdit}) {
        if (!edit->text().trimmed().isEmpty() && !PaidOvertime::parseHours(edit->text())) {
            context().prompts.showInfo(
                QStringLiteral("\"%1\" não é um número de horas válido (até 9999,99).")
                    .arg(edit->text().trimmed()));
            edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    for (int i = 0; i < monthsTable->rowCount(); ++i) {
        monthsTable->item(i, kDayColumn)->setText(allDayEdit->text().trimmed());
        monthsTable->item(i, kNightColumn)->setText(allNightEdit->text().trimmed());
    }
    // Trimmed, in the same day-then-night order that sameForAllPending compares.
    m_appliedForAll = {allDayEdit->text().trimmed(), allNightEdit->text().trimmed()};
    return true;
}

bool PaidOvertimeDialog::sameForAllPending() const {
    const QStringList typed = {allDayEdit->text().trimmed(), allNightEdit->text().trimmed()};
    // Pending only when at least one edit holds text and the pair differs from what fillAll last
    // applied. Example: day "2" applied, then night "1" typed gives pending again. Two empty edits
    // are never pending.
    return typed != QStringList{QString(), QString()} && typed != m_appliedForAll;
}

bool PaidOvertimeDialog::storeOnOk() {
    keepTypedCell();
    // Figures typed for every month but not applied are not dropped without a word.
    if (sameForAllPending() &&
        context().prompts.confirm(QStringLiteral(
            "As horas de \"Mesmo número em todos os meses do período\" não foram aplicadas. "
            "Aplicá-las a todos os meses antes de confirmar?")) &&
        !fillAll())
        return false;
    // Each table row becomes one month, and an empty cell counts as 0 hours.
    std::vector<PaidOvertime::Month> months;
    for (int i = 0; i < monthsTable->rowCount(); ++i) {
        PaidOvertime::Month paid{m_months[static_cast<size_t>(i)].year(),
                                 m_months[static_cast<size_t>(i)].month(), 0, 0};
        for (const int column : {kDayColumn, kNightColumn}) {
            const QString typed = monthsTable->item(i, column)->text().trimmed();
            const std::optional<qint64> hours =
                typed.isEmpty() ? std::optional<qint64>(0) : PaidOvertime::parseHours(typed);
            // The first bad cell stops the whole save. It becomes the current cell with the focus,
            // and its message quotes at most 40 characters of the text.
            if (!hours) {
                context().prompts.showInfo(
                    QStringLiteral("Horas pagas de %1: \"%2\" não é um número de horas válido "
                                   "(até 9999,99).")
                        .arg(MonthText(m_months[static_cast<size_t>(i)]), typed.left(40)));
                monthsTable->setCurrentCell(i, column);
                monthsTable->setFocus(Qt::OtherFocusReason);
                return false;
            }
            (column == kDayColumn ? paid.dayHours : paid.nightHours) = *hours;
        }
        months.push_back(paid);
    }
    // Every month of the period goes into the text, months with both figures 0 included.
    m_text = PaidOvertime::text(std::move(months));
    return true;
}

} // namespace quorra
