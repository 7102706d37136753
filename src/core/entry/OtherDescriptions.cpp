#include "core/entry/OtherDescriptions.h"

#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"

#include <QSqlQuery>

namespace quorra {

OtherDescriptions::OtherDescriptions(Database& database, const QString& kind)
    : m_database(database)
    , m_kind(kind) {
    if (kind != QLatin1String("C") && kind != QLatin1String("D"))
        throw Error(QStringLiteral("Aplicação preparada apenas para Crédito ou Débito."));
}

QStringList OtherDescriptions::list() const {
    QSqlQuery query = m_database.execute(
        QStringLiteral("SELECT DESCRICAO FROM tab_OUTROS_DESCRICAO WHERE IND_CREDITO_DEBITO = ? "
                       "ORDER BY DESCRICAO"),
        {m_kind});
    QStringList descriptions;
    while (query.next())
        descriptions << query.value(0).toString();
    return descriptions;
}

bool OtherDescriptions::contains(const QString& description) const {
    return m_database
               .scalar(QStringLiteral("SELECT COUNT(*) FROM tab_OUTROS_DESCRICAO "
                                      "WHERE IND_CREDITO_DEBITO = ? AND DESCRICAO = ?"),
                       {m_kind, description})
               .toInt() > 0;
}

void OtherDescriptions::add(const QString& description) const {
    Row row(ReferenceTable(u"tab_OUTROS_DESCRICAO"));
    row.setText(u"IND_CREDITO_DEBITO", m_kind);
    row.setText(u"DESCRICAO", description);
    RowStore(m_database).insert(row);
}

QString OtherDescriptions::maintenanceCaption() const {
    return QStringLiteral("Manter Descrição de Outros ") + (m_kind == QLatin1String("C")
                                                                ? QStringLiteral("Créditos.")
                                                                : QStringLiteral("Débitos."));
}

} // namespace quorra
