#include "ui/cases/NewCaseDialog.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/entry/FieldText.h"
#include "core/session/CaseSession.h"
#include "ui/widgets/CaseNumberEdits.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorra {

namespace {

// The columns the dialog types, with the label a refused text is reported under.
struct TypedColumn {
    const char* column;
    const char* label;
};

constexpr TypedColumn kNumberColumns[] = {{"NUMERO", "Número Único"},
                                          {"ANO", "Ano"},
                                          {"VARA", "Vara"},
                                          {"REGIONAL", "Regional"},
                                          {"SEQUENCIAL", "Sequencial"}};
constexpr int kLatestYear = 2100;

// A caption over its control ("Início" over the date picker).
QWidget* Captioned(const QString& caption, QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(caption, box);
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control);
    return box;
}

} // namespace

NewCaseDialog::NewCaseDialog(ItemDialogContext& context, NewCaseForm form, int currentYear,
                             QWidget* parent)
    : OkCancelDialog(context, parent)
    , numberEdits(new CaseNumberEdits(CaseNumberEdits::CheckDigit::Without, dataPanel))
    , contractStartPicker(new DatePicker(dataPanel))
    , contractEndPicker(new DatePicker(dataPanel))
    , fixedSalaryEdit(new QLineEdit(dataPanel))
    , fixedSalaryUnitGroup(
          new DataRadioGroup(QStringLiteral("Unidade de Parcela Fixa:"),
                             {{QStringLiteral("Moeda Vigente"), QStringLiteral("V")},
                              {QStringLiteral("Salário Mínimo"), QStringLiteral("M")}},
                             2, dataPanel))
    , m_form(std::move(form))
    , m_currentYear(currentYear) {
    setWindowTitle(QStringLiteral("Novo Processo"));
    contractStartPicker->setToolTip(QStringLiteral("Data do Início do Pacto"));
    contractEndPicker->setToolTip(
        QStringLiteral("Data da Dispensa (incluir aviso prévio quando trabalhado)."));
    fixedSalaryEdit->setToolTip(
        QStringLiteral("Entre com o salário de referência ou o último salário (parcela fixa)"));
    fixedSalaryEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fixedSalaryEdit->setFixedWidth(contractStartPicker->minimumWidth());

    auto* layout = new QGridLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(10);
    auto* reminder =
        new QLabel(QStringLiteral("Todos os campos devem ser preenchidos."), dataPanel);
    QFont bold = reminder->font();
    bold.setBold(true);
    reminder->setFont(bold);
    layout->addWidget(reminder, 0, 0, 1, 2);

    auto* numberLabel = new QLabel(QStringLiteral("Número Único:"), dataPanel);
    numberLabel->setBuddy(numberEdits->number());
    layout->addWidget(numberLabel, 1, 0);
    layout->addWidget(numberEdits, 1, 1);

    auto* period = new QWidget(dataPanel);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    periodLayout->addWidget(Captioned(QStringLiteral("Início"), contractStartPicker, period));
    periodLayout->addWidget(Captioned(QStringLiteral("Dispensa"), contractEndPicker, period));
    periodLayout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Período do Pacto:"), dataPanel), 2, 0,
                      Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(period, 2, 1);

    layout->addWidget(new QLabel(QStringLiteral("Salário Referência:"), dataPanel), 3, 0,
                      Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(Captioned(QStringLiteral("Parcela Fixa"), fixedSalaryEdit, dataPanel), 3, 1,
                      Qt::AlignLeft);
    layout->addWidget(fixedSalaryUnitGroup, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);

    setTabOrder(numberEdits->sequence(), contractStartPicker);
    setTabOrder(contractStartPicker, contractEndPicker);
    setTabOrder(contractEndPicker, fixedSalaryEdit);
    setTabOrder(fixedSalaryEdit, fixedSalaryUnitGroup);
    numberEdits->year()->installEventFilter(this);
}

std::optional<RecordFailure> NewCaseDialog::openRows() {
    showRecord();
    focusField(m_form.initialFocus());
    return std::nullopt;
}

void NewCaseDialog::showRecord() {
    const Row& record = m_form.record();
    for (QLineEdit* edit : numberEdits->edits())
        edit->setText(CaseNumberFieldText(record, edit->objectName()));
    contractStartPicker->setDate(record.date(u"DATA_INICIO_PACTO"));
    contractEndPicker->setDate(record.date(u"DATA_FIM_PACTO"));
    fixedSalaryEdit->setText(EditText(record, record.table().indexOf(u"SALARIO_FIXO")));
    fixedSalaryUnitGroup->setValue(record.text(u"UNIDADE_SALARIO_FIXO"));
}

bool NewCaseDialog::focusField(QStringView column) {
    QWidget* control = numberEdits->edit(column);
    if (column == u"DATA_INICIO_PACTO")
        control = contractStartPicker;
    else if (column == u"DATA_FIM_PACTO")
        control = contractEndPicker;
    else if (column == u"SALARIO_FIXO")
        control = fixedSalaryEdit;
    if (!control)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

bool NewCaseDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numberEdits->year() && event->type() == QEvent::FocusOut)
        leaveYear();
    return OkCancelDialog::eventFilter(watched, event);
}

void NewCaseDialog::leaveYear() {
    Row& record = m_form.record();
    const int year = record.table().indexOf(u"ANO");
    if (!SetTypedText(record, year, numberEdits->year()->text()))
        return; // refused again, with its message, by OK
    m_form.expandYear(m_currentYear);
    numberEdits->year()->setText(record.fileText(year));
}

std::optional<RecordFailure> NewCaseDialog::takeTypedValues() {
    Row& record = m_form.record();
    const auto take = [&record](const char* column, const QString& label,
                                const QString& text) -> std::optional<RecordFailure> {
        const int index = record.table().indexOf(QString::fromLatin1(column));
        if (SetTypedText(record, index, text)) {
            if (record.table().columns[static_cast<size_t>(index)].type == ColumnType::Money &&
                !record.isNull(QString::fromLatin1(column)) &&
                !IsTypedAmountInRange(record.money(QString::fromLatin1(column))))
                return RecordFailure{AmountLimitMessage(), QString::fromLatin1(column)};
            return std::nullopt;
        }
        if (record.table().columns[static_cast<size_t>(index)].type == ColumnType::Date)
            return RecordFailure{InvalidDateMessage(text), QString::fromLatin1(column)};
        return RecordFailure{
            QStringLiteral("\"%1\" não é um valor válido para %2.").arg(text.trimmed(), label),
            QString::fromLatin1(column)};
    };
    for (const TypedColumn& typed : kNumberColumns) {
        const QString text = numberEdits->edit(QString::fromLatin1(typed.column))->text();
        if (auto refused = take(typed.column, QString::fromUtf8(typed.label), text))
            return refused;
    }
    if (!record.isNull(u"ANO") && record.integer(u"ANO") > kLatestYear)
        return RecordFailure{QStringLiteral("Ano deve estar entre 0 e %1.").arg(kLatestYear),
                             QStringLiteral("ANO")};
    if (auto refused =
            take("DATA_INICIO_PACTO", QStringLiteral("Início"), contractStartPicker->text()))
        return refused;
    if (auto refused =
            take("DATA_FIM_PACTO", QStringLiteral("Dispensa"), contractEndPicker->text()))
        return refused;
    if (auto refused =
            take("SALARIO_FIXO", QStringLiteral("Parcela Fixa"), fixedSalaryEdit->text()))
        return refused;
    record.setText(u"UNIDADE_SALARIO_FIXO", fixedSalaryUnitGroup->value());
    return std::nullopt;
}

bool NewCaseDialog::storeOnOk() {
    if (auto refused = takeTypedValues()) {
        context().prompts.showError(refused->message);
        focusField(refused->field);
        return false;
    }
    if (auto failure = m_form.post()) {
        reportFailure(*failure);
        return false;
    }
    return true;
}

std::optional<qint64> CreateNewCase(CaseSession& session, ItemDialogContext& context,
                                    QWidget* parent) {
    std::optional<NewCaseForm> form;
    try {
        form.emplace(session.newCaseForm());
    } catch (const Error& error) {
        context.prompts.showError(error.message());
        return std::nullopt;
    }
    NewCaseDialog dialog(context, std::move(*form), QDate::currentDate().year(), parent);
    if (!dialog.executeForCase(0) || !session.showNewCase(dialog.newCaseIdentifier()))
        return std::nullopt;
    return dialog.newCaseIdentifier();
}

} // namespace quorra
