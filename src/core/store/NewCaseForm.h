#pragma once

#include "core/database/Row.h"
#include "core/store/CaseRecord.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quorra {

class Database;

// The new-case form ("Novo Processo") without its widgets: the new record with its defaults and
// the fields remembered in "NovoProcesso.txt", the checks of OK in their order, and the storing.
class NewCaseForm {
public:
    // Opens the form: every one-character text is "N", the update date is the latest index date
    // or today, whichever is earlier, the salary unit "V", and the number fields come from
    // "NovoProcesso.txt" of the program folder.
    NewCaseForm(Database& database, QString programFolder, QString caseFileFolder,
                const QDate& today);

    Row& record() { return m_record; }
    // "DATA_INICIO_PACTO" when NUMERO, ANO, VARA and REGIONAL are all filled in and not zero,
    // else "NUMERO".
    QString initialFocus() const;
    // Leaving the year: a two-digit year becomes a full one (an empty one 2000).
    void expandYear(int currentYear);

    // OK: the checks in their order; the first that fails is returned and nothing is stored.
    // Otherwise the case is stored, "NovoProcesso.txt" keeps its year, court unit, region and
    // sequence, and caseId() names it. Throws Error when the case tables already hold a case
    // with the same number.
    std::optional<RecordFailure> post();
    qint64 caseId() const { return m_record.integer(u"PROCESSO_ID"); }

private:
    std::optional<RecordFailure> check() const;
    void rememberNumberFields() const;

    Database& m_database;
    QString m_programFolder;
    QString m_caseFileFolder;
    QDate m_today;
    Row m_record;
};

} // namespace quorra
