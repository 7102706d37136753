#pragma once

#include "core/session/CaseEngine.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"

#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

namespace quorra {
class Database;
}

namespace quorra::test {

class TestProgram;

// Makes a test program ready for a session: the case tables, an index for each date given (a
// post checks the case's dates against the index) and the case-file folder.
void PrepareSessionProgram(TestProgram& program, CaseView& view,
                           std::initializer_list<QDate> indexDates, const QString& caseFolder);

// The engine as the session sees it: every call is recorded; deletions and the interest check
// work on the database, runCalculation writes fixed totals or fails as told.
class FakeEngine : public CaseEngine {
public:
    explicit FakeEngine(Database& database)
        : m_database(database) {}

    void setContractDates(const QDate& start, const QDate& end) override;
    void prepareSalaryHistory(const Row& caseRecord) override;
    void runCalculation(Row& caseRecord, Feedback& feedback) override;
    void createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                              qint64 caseId) override;
    void createThirteenthDefaults(qint64 caseId) override;
    void createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                qint64 caseId) override;
    QString removeNoticePeriod(bool thirteenthTicked, bool vacationTicked, const QDate& contractEnd,
                               const QDate& contractStart, qint64 caseId) override;
    bool interestRowMissing(qint64 caseId) override;
    void deleteCaseRows(const QString& table, qint64 caseId) override;
    void deleteCaseRowsWithStatus(const QString& table, StatusSink* status, qint64 caseId) override;

    QStringList calls;
    // What removeNoticePeriod tells the user.
    QString noticeRemovalMessage;
    std::optional<QString> failure; // runCalculation throws it after setting DATA_CALCULO
    QDate contractStart;
    QDate contractEnd;

private:
    Database& m_database;
};

// What a fake dialog does when it is opened.
struct DialogScript {
    bool accept = true;
    bool hasNoRows = false;
    std::function<void(qint64 caseId)> onOpen;
};

// Item dialogs that answer from their script and record how they were opened:
// "<caption> <case>" or "<caption> <case> with record".
class FakeDialogs : public ItemDialogFactory {
public:
    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem item) override;
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override;

    std::map<CalculationItem, DialogScript> scripts;
    DialogScript salaryHistory;
    QStringList opened;
};

// The main window as a record of what it was told.
class FakeView : public CaseView {
public:
    void showStatus(const QString& text) override { statuses << text; }
    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void advanceProgress() override { ++progress; }
    void showCasePanels(bool visible) override { panelsVisible = visible; }
    void enableCaseButtons(bool enabled) override { caseButtons = enabled; }
    void enablePrint(bool enabled) override { print = enabled; }
    void setItemTicked(CalculationItem item, bool ticked) override {
        boxes[static_cast<size_t>(item)] = ticked;
    }
    void enableItemButton(CalculationItem item, bool enabled) override {
        buttons[static_cast<size_t>(item)] = enabled;
    }
    void focusField(const QString& column) override { focus << column; }
    void beginCalculation(int maximum) override {
        calculating = true;
        progressMaximum = maximum;
        progress = 0;
    }
    void endCalculation() override {
        calculating = false;
        progress = progressMaximum;
        print = true;
        ++calculationsEnded;
    }

    QStringList statuses;
    QStringList focus;
    std::array<bool, kCalculationItemCount> boxes{};
    std::array<bool, kCalculationItemCount> buttons{};
    bool panelsVisible = false;
    bool caseButtons = false;
    bool print = false;
    bool calculating = false;
    int calculationsEnded = 0;
    int progressMaximum = 0;
    int progress = 0;
};

} // namespace quorra::test
