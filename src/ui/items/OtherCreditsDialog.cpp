#include "ui/items/OtherCreditsDialog.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/items/OtherEntriesDialog.h"
#include "ui/widgets/DescriptionDelegate.h"
#include "ui/widgets/ItemGrid.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>

namespace quorra {

OtherCreditsDialog::OtherCreditsDialog(ItemDialogContext& context, QWidget* parent)
    : OtherCreditsDialog(context, CaseTable(u"TAB_OUTROS_CREDITO"), QStringLiteral("C"), parent) {}

OtherCreditsDialog::OtherCreditsDialog(ItemDialogContext& context, const TableDef& table,
                                       const QString& kind, QWidget* parent)
    : GridItemDialog(context, table, parent)
    , menuBar(new QMenuBar(this))
    , m_descriptions(context.database, kind) {
    setWindowTitle(kind == QLatin1String("C") ? QStringLiteral("Apuração de Outros Créditos")
                                              : QStringLiteral("Apuração de Outros Débitos"));
    descriptionsAction = menuBar->addAction(QStringLiteral("Tabela de &Descrição"));
    layout()->setMenuBar(menuBar);
    connect(descriptionsAction, &QAction::triggered, this,
            &OtherCreditsDialog::maintainDescriptions);

    CaseRowsModel& model = rows();
    const std::pair<const char16_t*, const char16_t*> titles[] = {
        {u"DESCRICAO", u"Descrição"}, {u"MES", u"Mês"}, {u"ANO", u"Ano"}, {u"VALOR", u"Valor"}};
    for (const auto& [column, title] : titles) {
        model.setTitle(column, QString::fromUtf16(title));
        model.setRequired(column);
    }
    model.setKind(u"MES", ColumnKind::Month);
    model.setRange(u"ANO", 1900, 2100);
    model.setRange(u"VALOR", 0.01L, 999999999.0L);
    model.setBeforePost([this](Row& row) { return CheckMonthInContract(row, m_contract); });
    grid->showColumns({QStringLiteral("DESCRICAO"), QStringLiteral("MES"), QStringLiteral("ANO"),
                       QStringLiteral("VALOR")});
    auto* lookup = new DescriptionDelegate(
        [this] { return m_list; },
        [this](const QString& description) { acceptNewDescription(description); }, grid);
    lookup->setInputRefusedHandler(
        [this](const QString& message) { this->context().prompts.showError(message); });
    grid->setItemDelegateForColumn(model.section(u"DESCRICAO"), lookup);
    keepRowsForTheOpener();
    resize(620, 380);
}

std::optional<RecordFailure> OtherCreditsDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    std::optional<RecordFailure> failure = GridItemDialog::openRows();
    m_list = m_descriptions.list();
    grid->setColumnWidth(rows().section(u"DESCRICAO"), 300);
    for (const char16_t* column : {u"MES", u"ANO"})
        grid->setColumnWidth(rows().section(column),
                             std::max(grid->columnWidth(rows().section(column)), 64));
    return failure;
}

void OtherCreditsDialog::acceptNewDescription(const QString& description) {
    if (!context().prompts.confirm(
            QStringLiteral("Descrição não existe, deseja salva-la para usar em outros cálculos?")))
        return;
    try {
        m_descriptions.add(description);
        m_list = m_descriptions.list();
    } catch (const Error& error) {
        context().prompts.showError(error.message());
    }
}

void OtherCreditsDialog::maintainDescriptions() {
    OtherEntriesDialog maintenance(context(), this);
    if (maintenance.executeForKind(m_descriptions.kind()))
        m_list = m_descriptions.list();
}

} // namespace quorra
