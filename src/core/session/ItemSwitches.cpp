// The item switches of the case session: the sixteen boxes, their click rule, the item buttons,
// "Variação Salarial...", the contract-date rule, "Desmarcar", the default run and the check of
// the item tables after an import.
#include "base/TextHelpers.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reference/ReferenceLookup.h"
#include "core/session/CaseEngine.h"
#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"
#include "core/store/CaseRecord.h"

namespace quorra {

namespace {

using enum CalculationItem;

const QString& FlagColumn(CalculationItem item) {
    return ItemInfo(item).flagColumn;
}

bool ReadsCaseRecord(CalculationItem item) {
    return item == Notice || item == Thirteenth || item == Vacation;
}

} // namespace

// While it lives, boxes change without writing flags or opening dialogs.
class CaseSession::LoadingScope {
public:
    explicit LoadingScope(CaseSession& session)
        : m_session(session)
        , m_previous(std::exchange(session.m_loading, true)) {}
    ~LoadingScope() { m_session.m_loading = m_previous; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    CaseSession& m_session;
    bool m_previous;
};

// While it lives, changing the item's box does not run its click rule; at the end the status
// text is cleared.
class CaseSession::DetachedScope {
public:
    DetachedScope(CaseSession& session, CalculationItem item)
        : m_session(session)
        , m_item(item)
        , m_previous(std::exchange(session.m_detached[Index(item)], true)) {}
    ~DetachedScope() {
        m_session.m_view.showStatus(QString());
        m_session.m_detached[Index(m_item)] = m_previous;
    }
    DetachedScope(const DetachedScope&) = delete;
    DetachedScope& operator=(const DetachedScope&) = delete;

private:
    CaseSession& m_session;
    CalculationItem m_item;
    bool m_previous;
};

int CaseSession::countTickedItems() const {
    return static_cast<int>(std::count(m_ticked.begin(), m_ticked.end(), true));
}

void CaseSession::clearBoxes() {
    for (CalculationItem item : ItemsInWindowOrder()) {
        m_ticked[Index(item)] = false;
        m_view.setItemTicked(item, false);
        m_view.enableItemButton(item, false);
    }
}

void CaseSession::afterOpen() {
    {
        LoadingScope loading(*this);
        for (CalculationItem item : ItemsInWindowOrder())
            setBox(item, IsYes(record().text(FlagColumn(item))));
    }
    m_view.enableCaseButtons(true);
}

void CaseSession::setBox(CalculationItem item, bool ticked) {
    if (m_ticked[Index(item)] == ticked)
        return;
    m_ticked[Index(item)] = ticked;
    m_view.setItemTicked(item, ticked);
    if (!m_detached[Index(item)])
        clickRule(item);
}

bool CaseSession::clickItemBox(CalculationItem item, bool ticked) {
    if (!hasCase())
        return false;
    return act([&] { setBox(item, ticked); });
}

void CaseSession::clickRule(CalculationItem item) {
    // The rows go when the click unticked the box; a dialog cancelled inside the switch unticks
    // it again without deleting what the dialog stored.
    const bool unticked = !isTicked(item);
    applyItemSwitch(item);
    if (unticked)
        deleteItemRows(item);
}

void CaseSession::deleteItemRows(CalculationItem item) {
    const Row& record = this->record();
    if (item == Notice) {
        const QString message = m_engine.removeNoticePeriod(
            isTicked(Thirteenth), isTicked(Vacation), record.date(u"DATA_FIM_PACTO"),
            record.date(u"DATA_INICIO_PACTO"), caseId());
        if (!message.isEmpty())
            m_prompts.showMessage(message);
        return;
    }
    for (const QString& table : ItemInfo(item).tables)
        m_engine.deleteCaseRows(table, caseId());
}

void CaseSession::applyItemSwitch(CalculationItem item) {
    DetachedScope detached(*this, item);
    m_engine.setContractDates(record().date(u"DATA_INICIO_PACTO"),
                              record().date(u"DATA_FIM_PACTO"));
    for (CalculationItem each : ItemsInWindowOrder())
        m_view.enableItemButton(each, isTicked(each));
    if (m_loading)
        return;
    const bool ticked = isTicked(item);
    edit().setText(FlagColumn(item), BoolToSN(ticked));
    post();
    if (!ticked)
        return;
    itemButtonAction(item, true);
    m_view.enableItemButton(item, isTicked(item));
    if (record().text(FlagColumn(item)) != BoolToSN(isTicked(item))) {
        edit().setText(FlagColumn(item), BoolToSN(isTicked(item)));
        post();
    }
}

bool CaseSession::pressItemButton(CalculationItem item) {
    if (!hasCase())
        return false;
    return act([&] { itemButtonAction(item, false); });
}

void CaseSession::itemButtonAction(CalculationItem item, bool fromBox) {
    postWhenEditing();
    const std::unique_ptr<ItemDialog> dialog = m_dialogs.createItemDialog(item);
    const bool accepted = ReadsCaseRecord(item) ? dialog->executeForCase(caseId(), record())
                                                : dialog->executeForCase(caseId());
    if (accepted) {
        saveCurrentCase();
    } else if (fromBox) {
        setBox(item, false);
        if (item == Notice)
            m_engine.deleteCaseRows(QStringLiteral("tab_aviso_previo"), caseId());
    } else if (ItemMayEndWithoutRows(item) && dialog->hasNoRows()) {
        setBox(item, false);
        saveCurrentCase();
    }
}

bool CaseSession::pressSalaryHistory() {
    if (!hasCase())
        return false;
    return act([&] {
        postWhenEditing();
        m_engine.prepareSalaryHistory(record());
        if (!m_dialogs.createSalaryHistoryDialog()->executeForCase(caseId()))
            return;
        // Months come in key order: the latest is the last.
        const auto history =
            RowStore(m_database).caseRows(CaseTable(u"TAB_VARIACAO_SALARIAL"), caseId());
        if (!history.empty()) {
            const Row& latest = history.back();
            const bool differs =
                latest.money(u"SALARIO_FIXO") != record().money(u"SALARIO_FIXO") ||
                latest.text(u"UNIDADE_SALARIO_FIXO") != record().text(u"UNIDADE_SALARIO_FIXO");
            if (differs) {
                Row& changed = edit();
                changed.setMoney(u"SALARIO_FIXO", latest.money(u"SALARIO_FIXO"));
                changed.setText(u"UNIDADE_SALARIO_FIXO", latest.text(u"UNIDADE_SALARIO_FIXO"));
                post();
            }
        }
        saveCurrentCase();
    });
}

bool CaseSession::leaveContractDate(const QString& column) {
    if (!hasCase() || m_state != RecordState::Edit || !anyItemTicked())
        return true;
    const QDate start = m_record->date(u"DATA_INICIO_PACTO");
    const QDate end = m_record->date(u"DATA_FIM_PACTO");
    if (start == m_rememberedStart && end == m_rememberedEnd)
        return true;
    bool keep = true;
    act([&] {
        // Dates the post would refuse are refused before anything is unticked or deleted: the
        // typed dates stay for the user to mend, as after a refused post.
        if (auto failure =
                CheckCaseDates(*m_record, ReferenceLookup(m_database), m_settings.today())) {
            m_prompts.showInfo(failure->message);
            m_view.focusField(failure->field);
            keep = false;
            return;
        }
        if (m_prompts.confirm(contractChangeQuestion())) {
            untickAllItems();
            m_engine.deleteCaseRows(QStringLiteral("TAB_VARIACAO_SALARIAL"), caseId());
            return;
        }
        clearCaseResults();
        m_record->setDate(u"DATA_INICIO_PACTO", m_rememberedStart);
        m_record->setDate(u"DATA_FIM_PACTO", m_rememberedEnd);
        m_view.showRecord();
        m_view.focusField(column);
        keep = false;
    });
    return keep;
}

QString CaseSession::contractChangeQuestion() const {
    QStringList captions;
    for (CalculationItem item : ItemsInWindowOrder()) {
        if (isTicked(item))
            captions << ItemInfo(item).caption;
    }
    const qsizetype months =
        RowStore(m_database).caseRows(CaseTable(u"TAB_VARIACAO_SALARIAL"), caseId()).size();
    QString question = QStringLiteral("Para mudar as datas do Pacto, os Itens de Cálculo "
                                      "marcados serão desmarcados e os seus dados excluídos:\n\n"
                                      "%1.\n")
                           .arg(captions.join(QStringLiteral(", ")));
    if (months > 0)
        question += QStringLiteral("\nA Variação Salarial (%1 %2) também será excluída.\n")
                        .arg(months)
                        .arg(months == 1 ? QStringLiteral("mês") : QStringLiteral("meses"));
    return question + QStringLiteral("\nConfirma ?");
}

void CaseSession::untickAllItems() {
    {
        LoadingScope loading(*this);
        for (CalculationItem item : ItemsInUntickOrder())
            setBox(item, false);
    }
    Row& record = edit();
    for (CalculationItem item : ItemsInWindowOrder())
        record.setText(FlagColumn(item), QStringLiteral("N"));
    m_view.showRecord();
}

bool CaseSession::untickAll() {
    if (!hasCase())
        return false;
    return act([&] {
        edit();
        untickAllItems();
        clearCaseResults();
        post();
    });
}

void CaseSession::prepareItemRows(CalculationItem item) {
    const Row& record = this->record();
    const QDate start = record.date(u"DATA_INICIO_PACTO");
    const QDate end = record.date(u"DATA_FIM_PACTO");
    switch (item) {
    case Salary:
        m_engine.createSalaryDefaults(end, start, caseId());
        break;
    case Thirteenth:
        m_engine.createThirteenthDefaults(caseId());
        break;
    case Vacation:
        m_engine.createVacationDefaults(end, start, caseId());
        break;
    default:
        m_defaults.prepareForCase(item, caseId());
        break;
    }
}

void CaseSession::runDefaultItems() {
    LoadingScope loading(*this);
    m_view.setProgressMaximum(15);
    Row& record = edit();
    m_engine.prepareSalaryHistory(record);
    for (CalculationItem item : DefaultItems()) {
        setBox(item, true);
        record.setText(FlagColumn(item), QStringLiteral("S"));
        prepareItemRows(item);
        m_view.advanceProgress();
        m_view.processPendingEvents();
    }
    post();
}

void CaseSession::validateCaseTables() {
    struct FinalStatus {
        CaseView& view;
        ~FinalStatus() { view.showStatus(QStringLiteral("Tabelas Validadas.")); }
    } finalStatus{m_view};
    m_view.showStatus(QStringLiteral("Validando Tabelas."));
    m_engine.prepareSalaryHistory(record());
    // The generated rows follow the contract of this case, whatever case came before it.
    m_engine.setContractDates(record().date(u"DATA_INICIO_PACTO"),
                              record().date(u"DATA_FIM_PACTO"));
    for (CalculationItem item : ItemsInValidationOrder()) {
        if (!isTicked(item)) {
            for (const QString& table : ItemInfo(item).tables)
                m_engine.deleteCaseRowsWithStatus(table, &m_view, caseId());
        } else if (item == Interest) {
            if (m_engine.interestRowMissing(caseId()))
                setBox(Interest, false);
        } else if (item != Fines && item != OtherCredits && item != OtherDebits) {
            prepareItemRows(item);
        }
    }
}

} // namespace quorra
