#pragma once

#include "base/Error.h"
#include "base/Money.h"
#include "base/UserPrompts.h"
#include "core/database/Row.h"
#include "core/entry/ItemDefaults.h"
#include "core/reference/CorrectionCriterion.h"
#include "core/store/CalculationItems.h"
#include "core/store/CaseLock.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/NewCaseForm.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quorra {

class CaseEngine;
class CaseView;
class Database;
class ItemDialogFactory;

struct CaseSessionSettings {
    QString programFolder;  // ends with "/"
    QString caseFileFolder; // ends with "/"
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // Whether the files written enter the recent-files list: a batch leaves the user's list alone.
    bool recordRecentFiles = true;
    // Whether the session writes the case file after each change, as the calculator does, and
    // holds its lock while the case is open. A batch writes only the file asked for, itself,
    // once the whole run went through.
    bool writesCaseFile = true;
};

enum class RecordState { Browse, Edit };

// The headless object behind the main window: the case shown with its record in browse or edit
// state, the item switches, the rules of every post (the date checks, then the case file), the
// case files, and the "&Calcular " flow. The window only forwards its events here and shows
// what the view interface tells it; dialogs and message boxes are reached through interfaces.
//
// Actions (the methods that stand for a user's command) never throw: a check that refuses a
// post shows its message and moves the focus, any other error goes to the error box, and the
// action returns false.
class CaseSession {
public:
    CaseSession(Database& database, CaseEngine& engine, ItemDialogFactory& dialogs,
                UserPrompts& prompts, CaseView& view, CaseSessionSettings settings);

    // --- The case shown
    bool hasCase() const { return m_record.has_value(); }
    const Row& record() const;
    qint64 caseId() const;
    RecordState state() const { return m_state; }
    // Puts the record in edit state, remembering its dates, and returns it for changes.
    Row& edit();
    // Typing a new "Salário Referência": every month of the salary history takes it, and the
    // results are cleared. The same value typed again changes nothing; months whose value
    // differs from the former reference (values given by period) are replaced only when the
    // user agrees, and otherwise the former reference comes back.
    bool setFixedSalary(Money value);
    // "Critérios de Atualização": sets the case's correction criterion and filing date (a null
    // date leaves the column empty: the start of the interest stands for it); the results are
    // cleared, as after any change of what the calculation reads.
    bool setCriteria(CorrectionCriterion criterion, const QDate& filingDate);
    // "Médias e reflexos" of the same dialog: sets the case's rule of reflexes (REGRA_REFLEXOS)
    // and clears the results.
    bool setReflexRule(ReflexRule rule);
    // "Salvar": posts a record in edit state and writes "Salvo.".
    bool save();
    // Posts the record when it is in edit state (before "Salvar Como" and the reports).
    bool postIfEditing();

    // --- Opening and creating cases
    // "&Abrir": replaces the case tables by the case in the file and shows it; from then on the
    // case is written to writeTo (the file read when it is empty). After a failure no case is
    // shown and nothing is written.
    bool importCaseFile(const QString& path, const QString& writeTo = QString());
    // The rows the last import dropped with a message (an unknown column, a row of another
    // case); after such an import the case is not written back until the user changes it.
    int lastImportDroppedRows() const { return m_droppedRows; }
    // The form of "Novo Processo" for a new case.
    NewCaseForm newCaseForm() const;
    // The new case the form stored becomes the case shown.
    bool showNewCase(qint64 caseId);
    // The search window was left without a choice: no case is shown (it stays in the tables).
    void hideCase();

    // --- The case file
    // The folder of new case files; "Diretório Padrão" changes it.
    const QString& caseFileFolder() const { return m_settings.caseFileFolder; }
    void setCaseFileFolder(const QString& folder) { m_settings.caseFileFolder = folder; }
    QString caseFilePath() const;
    // "Salvar Como": the number as typed is stored and the case moves to it. A refused field
    // shows its message and is handed to focusField, so that the renumbering dialog can put the
    // focus on its edit...
    bool renumber(const CaseNumberFields& fields,
                  const std::function<void(const QString& column)>& focusField = {});
    // ...the name proposed for the file, in the folder of the current file...
    QString proposedSaveAsPath() const;
    // ...and the file chosen, or, when the save dialog was cancelled, the proposed one.
    bool saveAs(const QString& path);
    void saveAsCancelled();

    // --- Calculation
    // "&Calcular ".
    bool calculate();

    // --- Item switches
    bool isTicked(CalculationItem item) const { return m_ticked[Index(item)]; }
    bool anyItemTicked() const { return countTickedItems() > 0; }
    int countTickedItems() const;
    // The user ticked or unticked an item's box.
    bool clickItemBox(CalculationItem item, bool ticked);
    // The item's button.
    bool pressItemButton(CalculationItem item);
    // "Variação Salarial...".
    bool pressSalaryHistory();
    // Leaving (or closing the calendar of) the "Início" or "Dispensa" picker; false when the
    // dates were put back and the picker keeps the focus.
    bool leaveContractDate(const QString& column);
    // "Desmarcar todos os Itens de Cálculo".
    bool untickAll();

private:
    struct PostAbandoned {};
    class LoadingScope;
    class DetachedScope;

    static size_t Index(CalculationItem item) { return static_cast<size_t>(item); }
    template <typename Action> bool act(Action&& action);

    // Record rules.
    void post();
    void postWhenEditing();
    void afterPost();
    void exportCurrentCase();
    void saveCurrentCase();
    void clearCaseResults();
    void showRecord(Row record);
    void forgetCase();

    // Item switches.
    void afterOpen();
    void setBox(CalculationItem item, bool ticked);
    void clickRule(CalculationItem item);
    void applyItemSwitch(CalculationItem item);
    void itemButtonAction(CalculationItem item, bool fromBox);
    void deleteItemRows(CalculationItem item);
    void prepareItemRows(CalculationItem item);
    void untickAllItems();
    void runDefaultItems();
    void validateCaseTables();
    void clearBoxes();
    // Takes the lock of the file a case is read from and written to. When another copy holds
    // it, asks whether to open the case for reading only; false when the user declines.
    bool lockForOpening(const QString& path);
    // Before the case file is written: the lock of its path (a new name after "Salvar Como" or
    // a new number). Throws Error when another copy holds it.
    void lockForWriting(const QString& path);
    // What changing the contract dates would discard, asked before it is.
    QString contractChangeQuestion() const;

    Database& m_database;
    CaseEngine& m_engine;
    ItemDialogFactory& m_dialogs;
    UserPrompts& m_prompts;
    CaseView& m_view;
    CaseSessionSettings m_settings;
    ItemDefaults m_defaults;

    std::optional<Row> m_record;
    qint64 m_storedId = 0; // PROCESSO_ID of the record as stored
    RecordState m_state = RecordState::Browse;
    QDate m_rememberedStart;
    QDate m_rememberedEnd;
    QDate m_rememberedUpdate;
    QString m_rememberedPath;
    // The lock of the case file while the case is open; m_readOnlyPath is the file another copy
    // held when the user chose to open the case for reading only: it is never written.
    std::optional<CaseLock> m_lock;
    QString m_readOnlyPath;

    std::array<bool, kCalculationItemCount> m_ticked{};
    std::array<bool, kCalculationItemCount> m_detached{};
    bool m_loading = false;
    // While a file is read, the case file is written once at the end, and only on success.
    bool m_importing = false;
    bool m_exportPending = false;
    int m_droppedRows = 0;
};

// Runs the body of an action: a refused post has shown its message already, any other error
// goes to the error box.
template <typename Action> bool CaseSession::act(Action&& action) {
    try {
        action();
        return true;
    } catch (const PostAbandoned&) {
        return false;
    } catch (const Error& error) {
        m_prompts.showError(error.message());
        return false;
    }
}

} // namespace quorra
