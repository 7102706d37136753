#pragma once

#include "core/database/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace quorra::test {

// A temporary program folder with its database. The reference tables start empty so that each
// test brings only the rows it needs (insertIndex, insertMinimumWage, ...); withShippedTables
// fills them from the program's own tables instead.
class TestProgram {
public:
    enum class Tables { Empty, Shipped };
    explicit TestProgram(Tables tables = Tables::Empty);

    QString folder() const; // ends with "/"
    Database& database() { return *m_database; }

    void insertIndex(const QDate& date, double index, int series = 1);
    void insertMinimumWage(int year, int month, double wage);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
};

} // namespace quorra::test
