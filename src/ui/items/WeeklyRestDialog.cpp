#include "ui/items/WeeklyRestDialog.h"

#include "base/UserPrompts.h"
#include "core/database/Schema.h"
#include "core/engine/WeeklyRestCalendar.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "ui/items/ReflexesDialog.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

WeeklyRestDialog::WeeklyRestDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::WeeklyRest, parent)
    , reflexesButton(new QPushButton(QStringLiteral("Reflexos sobre Aviso Prévio, 13º e Férias"))) {
    setWindowTitle(QStringLiteral("Repouso Semanal Remunerado"));
    // A new row computes by the calendar; a stored row without the choice keeps one sixth.
    rows().setNewRowInitializer([this](Row& row) {
        row = ItemDefaults(this->context().database)
                  .newItemRow(CalculationItem::WeeklyRest, caseId());
        row.setText(u"TIPO_CALCULO", QStringLiteral("C"));
    });
    baseGroup->setTitle(QStringLiteral("Reflexo"));
    for (QWidget* box :
         {static_cast<QWidget*>(salaryBox), static_cast<QWidget*>(thirteenthSalaryBox),
          static_cast<QWidget*>(weeklyRestBox)})
        box->hide();
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    binder().bind(overtimeBox, u"SOBRE_HORA_EXTRA");
    binder().bind(nightPremiumBox, u"SOBRE_NOTURNO");
    binder().bind(unhealthyPremiumBox, u"SOBRE_INSALUBRIDADE");
    binder().bind(hazardPremiumBox, u"SOBRE_PERICULOSIDADE");

    auto* base = new QGroupBox(QStringLiteral("Base de Cálculo"), fieldsPanel);
    auto* baseLayout = new QVBoxLayout(base);
    fixedSalaryBox = new DataCheckBox(QStringLiteral("Salário Fixo (Todo o Pacto)"), base);
    salaryDifferenceBox =
        new DataCheckBox(QStringLiteral("Diferença Salarial (Todo o Pacto)"), base);
    variableSalaryBox = new DataCheckBox(QStringLiteral("Salário Variável (Todo o Pacto)"), base);
    const std::pair<DataCheckBox*, const char16_t*> bases[] = {
        {fixedSalaryBox, u"SOBRE_SALARIO_FIXO"},
        {salaryDifferenceBox, u"SOBRE_DIFERENCA_SALARIAL"},
        {variableSalaryBox, u"SOBRE_SALARIO_VARIAVEL"}};
    for (const auto& [box, column] : bases) {
        baseLayout->addWidget(box);
        binder().bind(box, column);
    }
    auto* options = new QGroupBox(QStringLiteral("Opções"), fieldsPanel);
    auto* optionsLayout = new QHBoxLayout(options);
    reflexesButton->setParent(options);
    optionsLayout->addWidget(reflexesButton);
    // Created after the reflexes button, so that the keyboard reaches them after it.
    methodGroup =
        new DataRadioGroup(QStringLiteral("Cálculo do Repouso"),
                           {{QStringLiteral("Pelo calendário do mês"), QStringLiteral("C")},
                            {QStringLiteral("1/6 (como antes)"), QStringLiteral("S")}},
                           1, fieldsPanel);
    auto* holidays =
        new QGroupBox(QStringLiteral("Feriados Locais (além dos nacionais)"), fieldsPanel);
    holidayEdit = new DatePicker(holidays);
    addHolidayButton = new QPushButton(QStringLiteral("&Incluir"), holidays);
    removeHolidayButton = new QPushButton(QStringLiteral("E&xcluir"), holidays);
    holidayList = new QListWidget(holidays);
    binder().bind(methodGroup, u"TIPO_CALCULO");
    methodGroup->setToolTip(
        QStringLiteral("Pelo calendário: verbas do mês × (domingos e feriados) ÷ dias úteis; "
                       "no primeiro e no último mês do contrato contam só os dias do contrato."));

    auto* holidaysLayout = new QVBoxLayout(holidays);
    auto* entry = new QHBoxLayout;
    auto* dateLabel = new QLabel(QStringLiteral("&Data:"), holidays);
    dateLabel->setBuddy(holidayEdit);
    entry->addWidget(dateLabel);
    entry->addWidget(holidayEdit);
    entry->addWidget(addHolidayButton);
    entry->addWidget(removeHolidayButton);
    holidaysLayout->addLayout(entry);
    holidayList->setMaximumHeight(holidayList->fontMetrics().height() * 6);
    holidaysLayout->addWidget(holidayList);
    connect(addHolidayButton, &QPushButton::clicked, this, [this] { addHoliday(); });
    connect(removeHolidayButton, &QPushButton::clicked, this, [this] { removeHoliday(); });
    connect(methodGroup, &DataRadioGroup::valueChanged, this, [holidays](const QString& value) {
        holidays->setEnabled(value != QLatin1String("S"));
    });

    auto* layout = new QVBoxLayout(fieldsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(base);
    layout->addWidget(options);
    layout->addWidget(methodGroup);
    layout->addWidget(holidays);
    layout->addStretch();
    connect(reflexesButton, &QPushButton::clicked, this,
            [this] { ShowReflexes(*this, QStringLiteral("RSR")); });
}

std::optional<RecordFailure> WeeklyRestDialog::openRows() {
    std::optional<RecordFailure> failure = SingleRowItemDialog::openRows();
    // A row written before the choice existed computes one sixth: the dialog says so.
    if (!rows().isEmpty() && rows().current().text(u"TIPO_CALCULO").isEmpty())
        methodGroup->setValue(QStringLiteral("S"));
    showLocalHolidays();
    return failure;
}

std::vector<QDate> WeeklyRestDialog::localHolidays() const {
    if (rows().isEmpty())
        return {};
    // A text that is not a list of dates shows what it can; the run names the fault.
    return WeeklyRestCalendar::parseDates(rows().current().text(u"FERIADOS_LOCAIS"))
        .value_or(std::vector<QDate>{});
}

void WeeklyRestDialog::showLocalHolidays() {
    holidayList->clear();
    for (const QDate& date : localHolidays())
        holidayList->addItem(date.toString(QStringLiteral("dd/MM/yyyy")));
    removeHolidayButton->setEnabled(holidayList->count() > 0);
}

void WeeklyRestDialog::storeLocalHolidays(const std::vector<QDate>& dates) {
    const QString text = WeeklyRestCalendar::datesText(dates);
    if (text.size() > CaseTable(u"TAB_RSR").column(u"FERIADOS_LOCAIS").size) {
        context().prompts.showError(QStringLiteral("A lista de feriados locais está cheia."));
        return;
    }
    rows().changeCurrent([&text](Row& row) {
        if (text.isEmpty())
            row.setNull(u"FERIADOS_LOCAIS");
        else
            row.setText(u"FERIADOS_LOCAIS", text);
    });
    showLocalHolidays();
}

void WeeklyRestDialog::addHoliday() {
    const QDate date = holidayEdit->date();
    if (!date.isValid()) {
        context().prompts.showError(QStringLiteral("Informe a data do feriado (dd/mm/aaaa)."));
        holidayEdit->setFocus();
        return;
    }
    std::vector<QDate> dates = localHolidays();
    dates.push_back(date);
    storeLocalHolidays(dates);
    holidayEdit->clear();
    holidayEdit->setFocus();
}

void WeeklyRestDialog::removeHoliday() {
    const int index = holidayList->currentRow();
    std::vector<QDate> dates = localHolidays();
    if (index < 0 || index >= static_cast<int>(dates.size())) {
        context().prompts.showError(QStringLiteral("Selecione na lista o feriado a excluir."));
        return;
    }
    dates.erase(dates.begin() + index);
    storeLocalHolidays(dates);
}

} // namespace quorra
