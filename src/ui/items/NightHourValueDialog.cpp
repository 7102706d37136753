#include "ui/items/NightHourValueDialog.h"

#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/FieldText.h"
#include "core/entry/HourDivisor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorra {

namespace {

constexpr std::pair<const char16_t*, const char16_t*> kBaseBoxes[] = {
    {u"IND_SALARIO_FIXO", u"Salário Fixo"},
    {u"IND_DIFERENCA_SALARIAL", u"Diferença Salarial"},
    {u"IND_SALARIO_VARIAVEL", u"Salário Variável"}};

} // namespace

NightHourValueDialog::NightHourValueDialog(ItemDialogContext& context, QWidget* parent)
    : OkCancelDialog(context, parent)
    , m_layout(new QVBoxLayout(dataPanel))
    , m_form(new QFormLayout)
    , m_row(CaseTable(u"TAB_NOTURNO")) {
    setWindowTitle(QStringLiteral("Apuração de Valor de Hora Noturna"));
    auto* base = new QGroupBox(QStringLiteral("Base de Cálculo"), dataPanel);
    auto* baseLayout = new QVBoxLayout(base);
    fixedSalaryBox = new QCheckBox(QString::fromUtf16(kBaseBoxes[0].second), base);
    salaryDifferenceBox = new QCheckBox(QString::fromUtf16(kBaseBoxes[1].second), base);
    variableSalaryBox = new QCheckBox(QString::fromUtf16(kBaseBoxes[2].second), base);
    for (QCheckBox* box : {fixedSalaryBox, salaryDifferenceBox, variableSalaryBox})
        baseLayout->addWidget(box);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(base);
    m_layout->addLayout(m_form);
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nightIncreaseEdit = addPercentRow(QStringLiteral("Acréscimo Hora Noturna:"));
    hourDivisorBox = new QComboBox(dataPanel);
    hourDivisorBox->setEditable(true);
    hourDivisorBox->setInsertPolicy(QComboBox::NoInsert);
    hourDivisorBox->addItems(HourDivisorItems());
    m_form->addRow(QStringLiteral("Divisor de Horas:"), hourDivisorBox);
    setMinimumWidth(340);
}

QLineEdit* NightHourValueDialog::addPercentRow(const QString& label, int position) {
    auto* line = new QWidget(dataPanel);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    auto* editor = new QLineEdit(line);
    editor->setAlignment(Qt::AlignRight);
    editor->setMaximumWidth(90);
    lineLayout->addWidget(editor);
    lineLayout->addWidget(new QLabel(QStringLiteral("%"), line));
    lineLayout->addStretch();
    m_form->insertRow(position, label, line);
    return editor;
}

bool NightHourValueDialog::editHourValueOptions(CaseRowsModel& rows) {
    if (rows.currentRow() < 0)
        return false;
    m_row = rows.current();
    load(m_row);
    if (exec() != QDialog::Accepted)
        return false;
    const Row edited = m_row;
    const QStringList columns = editedColumns();
    rows.changeCurrent([&](Row& row) {
        for (const QString& column : columns) {
            const int index = row.table().indexOf(column);
            row.setValue(index, edited.value(edited.table().indexOf(column)));
        }
    });
    return true;
}

void NightHourValueDialog::load(const Row& row) {
    fixedSalaryBox->setChecked(row.text(kBaseBoxes[0].first) == QLatin1String("S"));
    salaryDifferenceBox->setChecked(row.text(kBaseBoxes[1].first) == QLatin1String("S"));
    variableSalaryBox->setChecked(row.text(kBaseBoxes[2].first) == QLatin1String("S"));
    nightIncreaseEdit->setText(
        EditText(row, row.table().indexOf(u"ACRESCIMO_NOTURNO"), FieldFormat{0}));
    hourDivisorBox->setCurrentText(row.isNull(u"IND_DIVISOR_HORA")
                                       ? QString()
                                       : HourDivisorText(row.integer(u"IND_DIVISOR_HORA")));
}

bool NightHourValueDialog::savePercent(Row& row, QLineEdit* editor, QStringView column,
                                       const QString& label) {
    if (SetTypedText(row, row.table().indexOf(column), editor->text()))
        return true;
    context().prompts.showInfo(QStringLiteral("\"%1\" não é um valor válido para %2")
                                   .arg(editor->text().trimmed(), label.chopped(1)) +
                               QLatin1Char('.'));
    editor->setFocus(Qt::OtherFocusReason);
    return false;
}

bool NightHourValueDialog::save(Row& row) {
    row.setText(kBaseBoxes[0].first, BoolToSN(fixedSalaryBox->isChecked()));
    row.setText(kBaseBoxes[1].first, BoolToSN(salaryDifferenceBox->isChecked()));
    row.setText(kBaseBoxes[2].first, BoolToSN(variableSalaryBox->isChecked()));
    if (!savePercent(row, nightIncreaseEdit, u"ACRESCIMO_NOTURNO",
                     QStringLiteral("Acréscimo Hora Noturna:")))
        return false;
    const std::optional<int> divisor = HourDivisorOfText(hourDivisorBox->currentText());
    if (!divisor) {
        context().prompts.showInfo(
            QStringLiteral("\"%1\" não é um valor válido para Divisor de Horas.")
                .arg(hourDivisorBox->currentText().trimmed()));
        hourDivisorBox->setFocus(Qt::OtherFocusReason);
        return false;
    }
    row.setInteger(u"IND_DIVISOR_HORA", *divisor);
    return true;
}

QStringList NightHourValueDialog::editedColumns() const {
    return {QStringLiteral("IND_SALARIO_FIXO"), QStringLiteral("IND_DIFERENCA_SALARIAL"),
            QStringLiteral("IND_SALARIO_VARIAVEL"), QStringLiteral("ACRESCIMO_NOTURNO"),
            QStringLiteral("IND_DIVISOR_HORA")};
}

bool NightHourValueDialog::storeOnOk() {
    Row edited = m_row;
    if (!save(edited))
        return false;
    m_row = edited;
    return true;
}

} // namespace quorra
