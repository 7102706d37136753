#pragma once

#include "core/engine/EarningsFixture.h"
#include "core/engine/NoticeItem.h"

#include <QStringList>
#include <ostream>

namespace quorra::test {

// The earnings fixture with one case for the 13th salary, vacation and notice: a contract with
// the same fixed salary (an amount) in every month, whose update date's index sets the correction
// factor of the months that end by the update date (120 gives 1.2).
class AnnualFixture : public EarningsFixture {
protected:
    AnnualFixture();

    void createCase(const QDate& start, const QDate& end, const QDate& update,
                    double updateIndex = 100.0, Money salary = Amount("1200"));
    void setVariableSalary(int year, int month, Money amount);

    // Runs items with the statement of the case open, as the calculation run does, and writes
    // the statement back.
    template <typename Items> Money calculate(Items items) {
        openStatement();
        const Money total = items(record);
        session->close();
        session.reset();
        return total;
    }

    // A month of the stored statement (a default month, ANO 0, when there is none).
    StatementMonth storedMonth(int year, int month);
    int storedMonthCount();

    // The case record as the run hands it to the items; tests set CALCULA_* flags here.
    Row record;
};

} // namespace quorra::test
