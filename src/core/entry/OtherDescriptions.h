#pragma once

#include <QString>
#include <QStringList>

namespace quorra {

class Database;

// The shared list of descriptions of other credits ('C') and other debits ('D') in
// tab_OUTROS_DESCRICAO, shared by all cases.
class OtherDescriptions {
public:
    // Throws Error "Aplicação preparada apenas para Crédito ou Débito." for another kind.
    OtherDescriptions(Database& database, const QString& kind);

    const QString& kind() const { return m_kind; }
    // The registered descriptions of the kind, in alphabetical order.
    QStringList list() const;
    bool contains(const QString& description) const;
    // Registers a description of the kind (written at once).
    void add(const QString& description) const;

    // The caption of the maintenance dialog: "Manter Descrição de Outros Créditos." or
    // "… Débitos.".
    QString maintenanceCaption() const;

private:
    Database& m_database;
    QString m_kind;
};

} // namespace quorra
