/*
 * Fills a chosen run of months of the salary history with one fixed part, paradigm and variable
 * part. initialise scans the history grid's rows to find the contract's first and last year-month
 * keys, and takes the three values from the latest month. The money edits commit into the m_values
 * buffer as each one is left, and refuse text that is not a non-negative amount. On OK, storeOnOk
 * commits the values, checks the four period fields and checks the range against the contract.
 * applyPeriodValues then posts the values row by row through the grid's model, and the period
 * moves on past the months just filled.
 */
#include "ui/items/SalaryPeriodFillDialog.h"

#include "base/Calendar.h"
#include "base/UserPrompts.h"
#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/FieldText.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/YearEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>

namespace quorra {

namespace {

// Money columns of the history table; the same three names drive the buffer, the edits and the
// rows written.
const QString kFixed = QStringLiteral("SALARIO_FIXO");
const QString kParadigm = QStringLiteral("PARADIGMA");
const QString kVariable = QStringLiteral("SALARIO_VARIAVEL");

// The year-month key of a history row, built from its ANO and MES columns.
int KeyOf(const Row& row) {
    return YearMonthKey(static_cast<int>(row.integer(u"ANO")),
                        static_cast<int>(row.integer(u"MES")));
}

// Splits a key read as year*12 + month: key 24229 gives 24228 / 12 = 2019 here and 24228 % 12 + 1
// = 1 in MonthOfKey, so January 2019. Subtracting one first keeps December in its own year: 24240
// gives 2019 and month 12.
int YearOfKey(int key) {
    return (key - 1) / 12;
}

int MonthOfKey(int key) {
    return (key - 1) % 12 + 1;
}

// A month typed or chosen: the drop-down takes at most two digits.
MonthComboBox* NewMonthEdit(QWidget* parent) {
    // The validator takes zero to two digits, so "", "0" or "13" can still be typed; readNumber
    // refuses those on OK.
    auto* month = new MonthComboBox(parent);
    month->setEditable(true);
    month->lineEdit()->setMaxLength(2);
    month->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), month));
    month->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return month;
}

QLineEdit* NewMoneyEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMaximumWidth(140);
    return edit;
}

} // namespace

// The buffer m_values is a row of TAB_VARIACAO_SALARIAL, so SetTypedText and DisplayText work on
// that table's columns.
SalaryPeriodFillDialog::SalaryPeriodFillDialog(ItemDialogContext& context, QWidget* parent)
    : OkCancelDialog(context, parent)
    , initialMonthBox(NewMonthEdit(dataPanel))
    , initialYearEdit(new YearEdit(dataPanel))
    , finalMonthBox(NewMonthEdit(dataPanel))
    , finalYearEdit(new YearEdit(dataPanel))
    , fixedPartEdit(NewMoneyEdit(dataPanel))
    , paradigmEdit(NewMoneyEdit(dataPanel))
    , variablePartEdit(NewMoneyEdit(dataPanel))
    , m_values(CaseTable(u"TAB_VARIACAO_SALARIAL")) {
    setWindowTitle(QStringLiteral("Variação Salarial por Período"));
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* period = new QGridLayout;
    period->setHorizontalSpacing(4);
    auto* initialLabel = new QLabel(QStringLiteral("Período &Inicial"), dataPanel);
    auto* finalLabel = new QLabel(QStringLiteral("Período &Final"), dataPanel);
    initialLabel->setBuddy(initialMonthBox);
    finalLabel->setBuddy(finalMonthBox);
    period->addWidget(initialLabel, 0, 0, 1, 3);
    period->addWidget(finalLabel, 0, 4, 1, 3);
    period->addWidget(initialMonthBox, 1, 0);
    period->addWidget(new QLabel(QStringLiteral("/"), dataPanel), 1, 1);
    period->addWidget(initialYearEdit, 1, 2);
    period->addWidget(new QLabel(QStringLiteral("a"), dataPanel), 1, 3, Qt::AlignCenter);
    period->addWidget(finalMonthBox, 1, 4);
    period->addWidget(new QLabel(QStringLiteral("/"), dataPanel), 1, 5);
    period->addWidget(finalYearEdit, 1, 6);
    period->setColumnMinimumWidth(3, 24);
    period->setColumnStretch(7, 1);
    // Wide enough for five digits plus 12 pixels, and the same for both years.
    const int yearWidth =
        initialYearEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    initialYearEdit->setFixedWidth(yearWidth);
    finalYearEdit->setFixedWidth(yearWidth);
    layout->addLayout(period);

    auto* values = new QFormLayout;
    values->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values->addRow(QStringLiteral("Parcela Fixa"), fixedPartEdit);
    auto* paradigmLabel = new QLabel(QStringLiteral("Paradigma"), dataPanel);
    // The label takes red as WindowText and the edit takes it as Text, so the paradigm caption and
    // its typed amount are both red.
    QPalette red = paradigmLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::Text, Qt::red);
    paradigmLabel->setPalette(red);
    paradigmEdit->setPalette(red);
    values->addRow(paradigmLabel, paradigmEdit);
    values->addRow(QStringLiteral("Parcela Variável"), variablePartEdit);
    layout->addLayout(values);
    layout->addStretch();

    // A complete year moves on to the next control.
    connect(initialYearEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Focus jumps only once the edit is full at its maxLength; a shorter year leaves the
        // cursor in place.
        if (text.size() == initialYearEdit->maxLength())
            finalMonthBox->setFocus(Qt::TabFocusReason);
    });
    connect(finalYearEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() == finalYearEdit->maxLength())
            fixedPartEdit->setFocus(Qt::TabFocusReason);
    });
    // Only the initial year is expanded ("19" is 2019); a short final year is refused later.
    connect(initialYearEdit, &QLineEdit::editingFinished, this, [this] {
        // Empty text stays empty, and three or more digits are kept as typed.
        if (!initialYearEdit->text().isEmpty() && initialYearEdit->text().size() <= 2)
            initialYearEdit->setText(ExpandTwoDigitYear(initialYearEdit->text()));
    });
    // Each money edit commits as it is left, so a refused value is reported at once and the focus
    // goes back to that edit.
    for (QLineEdit* edit : {fixedPartEdit, paradigmEdit, variablePartEdit})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commitValue(edit); });

    setMinimumWidth(340);
    setTabOrder(initialMonthBox, initialYearEdit);
    setTabOrder(initialYearEdit, finalMonthBox);
    setTabOrder(finalMonthBox, finalYearEdit);
    setTabOrder(finalYearEdit, fixedPartEdit);
    setTabOrder(fixedPartEdit, paradigmEdit);
    setTabOrder(paradigmEdit, variablePartEdit);
    initialMonthBox->setFocus();
}

// Rescans on every call, so the period and values follow the grid's current rows. With no rows the
// keys stay at INT_MAX and INT_MIN and nothing is shown; an OK that reaches the range checks is
// then refused, because every initial key is below INT_MAX.
void SalaryPeriodFillDialog::initialise(ItemGrid& history) {
    m_history = &history;
    const CaseRowsModel& rows = history.rows();
    m_firstKey = INT_MAX;
    m_lastKey = INT_MIN;
    for (int i = 0; i < rows.count(); ++i) {
        const int key = KeyOf(rows.row(i));
        m_firstKey = std::min(m_firstKey, key);
        // The test is strictly greater, so when two rows share the latest key the values come from
        // the first one met.
        if (key > m_lastKey) {
            m_lastKey = key;
            for (const QString& column : {kFixed, kParadigm, kVariable})
                m_values.setMoney(column, rows.row(i).money(column));
        }
    }
    if (rows.isEmpty())
        return;
    showPeriod(m_firstKey, m_lastKey);
    showValues();
}

void SalaryPeriodFillDialog::showPeriod(int initialKey, int finalKey) {
    initialMonthBox->setMonth(QString::number(MonthOfKey(initialKey)));
    initialYearEdit->setText(QString::number(YearOfKey(initialKey)));
    finalMonthBox->setMonth(QString::number(MonthOfKey(finalKey)));
    finalYearEdit->setText(QString::number(YearOfKey(finalKey)));
}

// Clearing the modified flag after the setText makes commitValue skip any edit the user has not
// touched since.
void SalaryPeriodFillDialog::showValues() {
    const std::array<std::pair<QLineEdit*, QString>, 3> edits = {
        {{fixedPartEdit, kFixed}, {paradigmEdit, kParadigm}, {variablePartEdit, kVariable}}};
    for (const auto& [edit, column] : edits) {
        edit->setText(DisplayText(m_values, m_values.table().indexOf(column)));
        edit->setModified(false);
    }
}

bool SalaryPeriodFillDialog::commitValue(QLineEdit* edit) {
    if (!edit->isModified())
        return true;
    // Any edit other than the first two is treated as the variable part.
    const QString column = edit == fixedPartEdit  ? kFixed
                           : edit == paradigmEdit ? kParadigm
                                                  : kVariable;
    // Works on a copy, so a refused text leaves the buffer as it was; showValues then puts the
    // last accepted value back in the edit.
    Row typed = m_values;
    QString refusal;
    // Text that parses but leaves the column null is refused the same way as text that does not
    // parse.
    if (!SetTypedText(typed, typed.table().indexOf(column), edit->text()) || typed.isNull(column))
        refusal = QStringLiteral("\"%1\" não é um valor válido.").arg(edit->text().trimmed());
    else if (typed.money(column) < Money())
        refusal = QStringLiteral("Não pode ser informado valor negativo.");
    if (!refusal.isEmpty()) {
        showValues();
        context().prompts.showError(refusal);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_values = typed;
    // Redisplays the accepted value through DisplayText and clears the modified flag again.
    showValues();
    return true;
}

std::optional<int> SalaryPeriodFillDialog::readNumber(QWidget* control, const QString& text,
                                                      int maximum, const QString& message) {
    bool ok = false;
    // The trimmed text must be a whole number from 1 to maximum; "", "0" and anything above
    // maximum all fail the same way.
    const int number = text.trimmed().toInt(&ok);
    if (ok && number >= 1 && number <= maximum)
        return number;
    context().prompts.showInfo(message);
    control->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

bool SalaryPeriodFillDialog::storeOnOk() {
    // Values come first, so a bad amount is reported before any period field; each later check
    // stops at the first failure, with the focus on its control.
    for (QLineEdit* edit : {fixedPartEdit, paradigmEdit, variablePartEdit}) {
        if (!commitValue(edit))
            return false;
    }
    // A month outside 1 to 12 would stand for a month of another year.
    const auto initialMonth = readNumber(initialMonthBox, initialMonthBox->currentText(), 12,
                                         QStringLiteral("Mês Inicial inválido."));
    if (!initialMonth)
        return false;
    const auto initialYear = readNumber(initialYearEdit, initialYearEdit->text(), 9999,
                                        QStringLiteral("Ano Inicial inválido."));
    if (!initialYear)
        return false;
    const auto finalMonth = readNumber(finalMonthBox, finalMonthBox->currentText(), 12,
                                       QStringLiteral("Mês Final inválido."));
    if (!finalMonth)
        return false;
    const auto finalYear = readNumber(finalYearEdit, finalYearEdit->text(), 9999,
                                      QStringLiteral("Ano Final inválido."));
    if (!finalYear)
        return false;

    const int initialKey = YearMonthKey(*initialYear, *initialMonth);
    const int finalKey = YearMonthKey(*finalYear, *finalMonth);
    QString refusal;
    QWidget* focus = nullptr;
    // Keys compare in calendar order, so 12/2019 (24240) is below 1/2020 (24241). An initial key
    // equal to the final key is accepted as a one-month fill.
    if (initialKey > finalKey) {
        refusal = QStringLiteral("Período Inicial deve ser menor que Período Final.");
        focus = initialYearEdit;
    } else if (initialKey < m_firstKey) {
        refusal = QStringLiteral("Período Inicial deve estar dentro do período do Pacto.");
        focus = initialYearEdit;
    } else if (finalKey > m_lastKey) {
        refusal = QStringLiteral("Período Final deve estar dentro do período do Pacto.");
        focus = finalYearEdit;
    }
    if (focus) {
        context().prompts.showInfo(refusal);
        focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (auto failure = applyPeriodValues(initialKey, finalKey)) {
        context().prompts.showInfo(failure->message);
        return false;
    }
    // The next fill starts with the month after this one.
    const int nextKey = finalKey + 1;
    if (nextKey <= m_lastKey)
        showPeriod(nextKey, m_lastKey);
    return true;
}

std::optional<RecordFailure> SalaryPeriodFillDialog::applyPeriodValues(int initialKey,
                                                                       int finalKey) {
    // Grid painting is off while rows move and post; the scope guard turns it back on at every
    // return, including the early failure returns.
    CaseRowsModel& rows = m_history->rows();
    m_history->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this] { m_history->setUpdatesEnabled(true); });
    // The current row is restored only when every row posted. On a failure the model stays on the
    // failing row, and the rows posted before it keep the new values.
    const int kept = rows.currentRow();
    for (int i = 0; i < rows.count(); ++i) {
        const int key = KeyOf(rows.row(i));
        if (key < initialKey || key > finalKey)
            continue;
        // Each matching row is made current with moveTo(i) before changeCurrent and post are
        // applied to it.
        if (auto failure = rows.moveTo(i))
            return failure;
        rows.changeCurrent([this](Row& row) {
            for (const QString& column : {kFixed, kParadigm, kVariable})
                row.setMoney(column, m_values.money(column));
        });
        if (auto failure = rows.post())
            return failure;
    }
    return rows.moveTo(kept);
}

} // namespace quorra
