/*
 * Extends the grid form with a "Base de Cálculo" group placed beside the data panel. It also lets
 * subclasses write the same column values to every row of the case in one UPDATE.
 */
#include "entry/1BaseNLinhas.h"

#include "entry/CaseRowsModel.h"
#include "store/Database.h"
#include "store/Schema.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace quorra {

Tfrm1BaseNLinhas::Tfrm1BaseNLinhas(ItemDialogContext& context, const TableDef& table,
                                   QWidget* parent)
    : TfrmGrades(context, table, parent)
    , panBase(new QWidget(panDados))
    , gruBase(new QGroupBox(QStringLiteral("Base de Cálculo"), panBase))
    , m_panBaseLayout(new QVBoxLayout(panBase))
    , m_gruBaseLayout(new QVBoxLayout(gruBase)) {
    m_panBaseLayout->setContentsMargins(0, 0, 0, 0);
    m_panBaseLayout->addWidget(gruBase);
    m_panBaseLayout->addStretch();
    // panDados must already have a QHBoxLayout, as the cast assumes; the base panel lands after
    // its existing widgets.
    static_cast<QHBoxLayout*>(panDados->layout())->addWidget(panBase);
}

void Tfrm1BaseNLinhas::updateAllCaseRows(const std::vector<std::pair<QString, QVariant>>& values) {
    const TableDef& table = rows().table();
    QStringList assignments;
    for (const auto& [column, value] : values)
        assignments << table.column(column).name + QStringLiteral(" = ?");
    QSqlQuery query =
        context().database.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE PROCESSO_ID = ?")
                                       .arg(table.name, assignments.join(QStringLiteral(", "))));
    for (const auto& [column, value] : values)
        query.addBindValue(value);
    // The case id is bound last, matching the trailing placeholder of the WHERE clause.
    query.addBindValue(QVariant::fromValue(caseId()));
    Database::execute(query);
}

} // namespace quorra
