#pragma once

#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace quorra::test {

// A program folder whose case tables hold one case record: contract from 15/03/2018 to
// 20/12/2019, updated to 31/05/2020, with the given CALCULA_ switches set to "S".
class CaseFixture {
public:
    static constexpr qint64 kCase = 42;

    explicit CaseFixture(std::initializer_list<const char*> itemSwitches = {}) {
        Feedback silent;
        CreateCaseTables(database(), silent);
        Row record(CaseTable(u"TAB_PROCESSO"));
        record.setInteger(u"PROCESSO_ID", kCase);
        record.setInteger(u"NUMERO", kCase);
        record.setDate(u"DATA_INICIO_PACTO", QDate(2018, 3, 15));
        record.setDate(u"DATA_FIM_PACTO", QDate(2019, 12, 20));
        record.setDate(u"DATA_ATUALIZACAO", QDate(2020, 5, 31));
        for (const ColumnDef& column : record.table().columns) {
            if (column.name.startsWith(QLatin1String("CALCULA_")))
                record.setText(column.name, QStringLiteral("N"));
        }
        for (const char* column : itemSwitches)
            record.setText(QString::fromLatin1(column), QStringLiteral("S"));
        RowStore(database()).insert(record);
    }

    Database& database() { return m_program.database(); }

    // A row of the case in the table, with the columns given as case-file texts.
    Row caseRow(const char* table,
                std::initializer_list<std::pair<const char*, const char*>> values) {
        Row row(CaseTable(QString::fromLatin1(table)));
        row.setInteger(u"PROCESSO_ID", kCase);
        for (const auto& [column, text] : values)
            row.setFromFileText(row.table().indexOf(QString::fromLatin1(column)),
                                QString::fromUtf8(text));
        return row;
    }
    void insert(const char* table,
                std::initializer_list<std::pair<const char*, const char*>> values) {
        RowStore(database()).insert(caseRow(table, values));
    }

    // The case's rows of the table in key order, each as "COLUMN=text" of the given columns.
    QStringList stored(const char* table, std::initializer_list<const char*> columns) {
        QStringList rows;
        for (const Row& row :
             RowStore(database()).caseRows(CaseTable(QString::fromLatin1(table)), kCase)) {
            QStringList fields;
            for (const char* column : columns)
                fields << QString::fromLatin1(column) + QLatin1Char('=') +
                              row.fileText(row.table().indexOf(QString::fromLatin1(column)));
            rows << fields.join(QLatin1Char(' '));
        }
        return rows;
    }

private:
    TestProgram m_program;
};

} // namespace quorra::test
