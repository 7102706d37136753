/*
 * Shared grid for the average-hour items. The constructor sets the period columns (titles,
 * required, month kind, years 1900–2100), gives the averages two decimals, adds two link columns
 * and hooks the model's insert, new-row and post callbacks. Opening reads the contract dates and
 * takes a default opening row from ItemDefaults. It then opens the case's rows and appends that
 * row when there are none. Later new rows copy the parameter columns of the row that was current
 * before the insert, zero the averages and take the next SEQUENCIAL.
 */
#include "ui/items/AverageHoursGrid.h"

#include "core/database/Database.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "ui/items/ReflexesDialog.h"
#include "ui/widgets/ItemGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

namespace quorra {

AverageHoursGrid::AverageHoursGrid(ItemDialogContext& context, CalculationItem item,
                                   QStringList parameters, QStringList averages, QWidget* parent)
    : GridItemDialog(context, CaseTable(ItemInfo(item).tables.front()), parent)
    , reflexesButton(new QPushButton(QStringLiteral("Reflexos sobre Aviso Prévio, 13º e Férias")))
    , m_item(item)
    , m_parameters(std::move(parameters))
    , m_averages(std::move(averages)) {
    CaseRowsModel& model = rows();
    const std::pair<const char16_t*, const char16_t*> period[] = {{u"MES_INICIAL", u"Mês Inicial"},
                                                                  {u"ANO_INICIAL", u"Ano Inicial"},
                                                                  {u"MES_FINAL", u"Mês Final"},
                                                                  {u"ANO_FINAL", u"Ano Final"}};
    for (const auto& [column, title] : period) {
        model.setTitle(column, QString::fromUtf16(title));
        model.setRequired(column);
    }
    model.setKind(u"MES_INICIAL", ColumnKind::Month);
    model.setKind(u"MES_FINAL", ColumnKind::Month);
    model.setRange(u"ANO_INICIAL", 1900, 2100);
    model.setRange(u"ANO_FINAL", 1900, 2100);
    for (const QString& average : m_averages)
        model.setFormat(average, FieldFormat{2});
    model.addFixedTextColumn(QStringLiteral("JORNADA"), QStringLiteral("Jornada de Trabalho"),
                             QStringLiteral("Apurar Médias"));
    model.addFixedTextColumn(QStringLiteral("PARAMETROS"), QStringLiteral("Valor da Hora"),
                             QStringLiteral("Opções"));
    // Runs before an insert, while the current row is still the one the new row follows. With no
    // current row, the item's default grid row stands in, so initializeNewRow has parameters to
    // copy.
    model.setBeforeInsert([this] {
        m_remembered = rows().currentRow() >= 0
                           ? rows().current()
                           : ItemDefaults(this->context().database).newGridRow(m_item, caseId());
    });
    model.setNewRowInitializer([this](Row& row) { initializeNewRow(row); });
    // The period is checked against the contract first; the average checks run only when it
    // passes.
    model.setBeforePost([this](Row& row) -> std::optional<RecordFailure> {
        if (auto failure = CheckPeriod(row, m_contract))
            return failure;
        return checkAverages(row);
    });
    // The focus move is queued until the insert's own handling finishes. Rows appended while the
    // dialog is hidden, as during openRows, do not move it.
    connect(&model, &CaseRowsModel::stateChanged, this, [this](RowState state) {
        if (state == RowState::Insert && isVisible())
            QTimer::singleShot(0, this, [this] { grid->focusColumn(u"MES_INICIAL"); });
    });
    connect(grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { openLink(index); });
    grid->installEventFilter(this);
    keepRowsForTheOpener();

    auto* options = new QGroupBox(QStringLiteral("Opções"));
    auto* optionsLayout = new QHBoxLayout(options);
    optionsLayout->setContentsMargins(6, 2, 6, 4);
    reflexesButton->setParent(options);
    optionsLayout->addWidget(reflexesButton);
    addToButtonBar(options);
    const QString reflexItem = item == CalculationItem::Overtime ? QStringLiteral("HORA_EXTRA")
                                                                 : QStringLiteral("NOTURNO");
    connect(reflexesButton, &QPushButton::clicked, this,
            [this, reflexItem] { ShowReflexes(*this, reflexItem); });
}

bool AverageHoursGrid::openLink(const QModelIndex& index) {
    // A cell of another row does not open a link; only cells of the current row do.
    if (rows().currentRow() != index.row())
        return false;
    const QString column = rows().columnName(index.column());
    if (column == QLatin1String("JORNADA"))
        openSchedule();
    else if (column == QLatin1String("PARAMETROS"))
        editHourValue();
    else
        return false;
    return true;
}

bool AverageHoursGrid::eventFilter(QObject* watched, QEvent* event) {
    // Space or Enter on a link opens it; the key must not reach the dialog, where Enter is OK.
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked off, so the keypad Enter counts too. Any other modifier, such
        // as Shift+Enter, lets the key through.
        const bool opens = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                           (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                            key->key() == Qt::Key_Enter);
        // Keys that open nothing go on to the base filter.
        if (opens && openLink(grid->currentIndex()))
            return true;
    }
    return GridItemDialog::eventFilter(watched, event);
}

std::optional<RecordFailure> AverageHoursGrid::openRows() {
    // Read before opening, so the before-post period check compares against this case's contract.
    m_contract = ReadContractDates(context().database, caseId());
    const ItemDefaults defaults(context().database);
    // Set before rows().open, so the append below takes it through initializeNewRow. ItemDefaults
    // is asked on every opening, even when the case already has rows.
    m_openingRow = m_item == CalculationItem::Overtime ? defaults.openOvertime(caseId())
                                                       : defaults.openNightPremium(caseId());
    rows().open(caseId());
    // An empty case gets the default row appended; otherwise the last row becomes current.
    if (rows().isEmpty())
        rows().append();
    else
        rows().moveTo(rows().count() - 1);
    // Cleared so that later inserts build their row from the remembered parameters instead.
    m_openingRow.reset();
    grid->fitColumns();
    // Widens the dialog to show the whole grid and never narrows it. With the left margin of 12
    // and a grid 700 wide, the width becomes at least 724.
    resize(std::max(width(), grid->shownWidth() + 2 * layout()->contentsMargins().left()),
           height());
    return std::nullopt;
}

void AverageHoursGrid::initializeNewRow(Row& row) {
    // The opening row is taken whole, with no computed sequence and no zeroed averages.
    if (m_openingRow) {
        row = *m_openingRow;
        return;
    }
    for (const QString& parameter : m_parameters) {
        const int index = row.table().indexOf(parameter);
        row.setValue(index, m_remembered->value(index));
    }
    for (const QString& average : m_averages)
        row.setDecimal(average, 0);
    // Set after the copied parameters, so it overrides any SEQUENCIAL among them.
    row.setInteger(u"SEQUENCIAL", nextSequence());
}

qint64 AverageHoursGrid::nextSequence() const {
    const TableDef& table = rows().table();
    // Takes the case's MAX plus one: with sequences 1, 2 and 5, the new row gets 6. If the query
    // gives back a null maximum, toLongLong reads it as 0, giving 1.
    return context()
               .database
               .scalar(QStringLiteral("SELECT MAX(SEQUENCIAL) FROM %1 WHERE PROCESSO_ID = ?")
                           .arg(table.name),
                       {QVariant::fromValue(caseId())})
               .toLongLong() +
           1;
}

void AverageHoursGrid::copyAverages(const std::function<void(Row&)>& set) {
    // The row is changed in the model and then posted. A refused check is reported, with the focus
    // on its column, rather than thrown.
    rows().changeCurrent(set);
    if (auto failure = rows().post())
        reportFailure(*failure);
}

} // namespace quorra
