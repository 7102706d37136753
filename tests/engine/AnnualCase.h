#pragma once

#include "engine/DataModules.h"
#include "engine/Statement.h"
#include "shell/Feedback.h"
#include "shell/UserPrompts.h"
#include "store/Row.h"
#include "support/TestFolders.h"

#include <QDate>
#include <QStringList>
#include <ostream>
#include <vector>

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

namespace quorra {

// Money in failure messages as its count of ten-thousandths.
inline void PrintTo(Money value, std::ostream* out) {
    *out << value.units() << " ten-thousandths";
}

} // namespace quorra

namespace quorra::test {

inline Money Amount(long double amount) {
    return Money::fromReal(amount);
}

// Message boxes asked of the core, answered with OK or Yes.
class RecordingPrompts : public UserPrompts {
public:
    void showInfo(const QString& message) override { messages << message; }
    void showMessage(const QString& message) override { messages << message; }
    bool confirm(const QString& message) override {
        messages << message;
        return true;
    }
    void showError(const QString& message) override { messages << message; }

    QStringList messages;
};

// One case over empty reference tables: a contract with the same fixed salary (an amount) in
// every month of its salary history, an index of 100 on the first day of every month from the
// contract start to the update date, and the update date's own index, which sets the correction
// factor of the months that end by the update date (120 gives 1.2).
class AnnualCase {
public:
    static constexpr qint64 kCaseId = 4711;

    AnnualCase(const QDate& start, const QDate& end, const QDate& update,
               double updateIndex = 100.0, Money salary = Money::fromReal(1200));

    Database& database() { return m_program.database(); }
    DataModules& modules() { return m_modules; }
    RecordingPrompts& prompts() { return m_prompts; }
    // The case record (TAB_PROCESSO) as the run hands it to the items; set CALCULA_* flags here.
    Row& record() { return m_record; }

    void setVariableSalary(int year, int month, Money amount);
    void insert(const Row& row);
    std::vector<Row> rows(const char16_t* table);
    // The stored statement month (a default month, ANO 0, when there is none).
    StatementMonth statementMonth(int year, int month);
    int statementMonthCount();

    // Runs one item with the statement of the case open, as the calculation run does, and
    // writes the statement back.
    template <typename Item> Money calculate(Item item) {
        StatementSession session(m_modules.dmComuns, kCaseId, m_feedback);
        const Money total = item(m_record);
        session.close();
        return total;
    }

private:
    TestProgram m_program;
    RecordingPrompts m_prompts;
    Feedback m_feedback;
    DataModules m_modules;
    Row m_record;
};

} // namespace quorra::test
