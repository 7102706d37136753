#include "ui/items/VacationDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/session/CaseEngine.h"
#include "ui/items/ThirteenthSalaryDialog.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/ItemGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorra {

namespace {

const QString kLastSalary = QStringLiteral("U");
const QString kAcquisitionAverage = QStringLiteral("M");

} // namespace

VacationDialog::VacationDialog(ItemDialogContext& context, QWidget* parent)
    : OptionsGridDialog(context, CaseTable(u"TAB_FERIAS"), parent)
    , referenceGroup(
          new DataRadioGroup(QStringLiteral("Referência"),
                             {{QStringLiteral("Média Período Aquisitivo"), kAcquisitionAverage},
                              {QStringLiteral("Último Salário"), kLastSalary}},
                             1, optionsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de Férias"));
    CaseRowsModel& model = rows();
    model.setOrder({{QStringLiteral("PERIODO_INICIAL"), false}});
    model.setTitles({{u"IND_FERIAS", u"Férias"},
                     {u"IND_TERCO", u"1/3"},
                     {u"IND_DOBRO", u"Dobro"},
                     {u"PERIODO_INICIAL", u"Período Inicial"},
                     {u"PERIODO_FINAL", u"Período Final"},
                     {u"NUMERO_MESES", u"Nro Meses"},
                     {u"VALOR_DEVIDO", u"Valor Devido"}});
    for (const char16_t* flag : {u"IND_FERIAS", u"IND_TERCO", u"IND_DOBRO"}) {
        model.setKind(flag, ColumnKind::CheckBox);
        model.setRequired(flag);
    }
    model.setRequired(u"NUMERO_MESES");
    model.setKind(u"NUMERO_MESES", ColumnKind::Month);
    model.setBeforePost([](Row& row) { return CheckTwelfths(row); });

    QStringList shown = {
        QStringLiteral("IND_FERIAS"),          QStringLiteral("IND_TERCO"),
        QStringLiteral("IND_DOBRO"),           QStringLiteral("PERIODO_INICIAL"),
        QStringLiteral("PERIODO_FINAL"),       QStringLiteral("NUMERO_MESES"),
        QStringLiteral("VALOR_DEVIDO"),        QStringLiteral("IND_REFERENCIA"),
        QStringLiteral("SOBRE_SALARIO_FIXO"),  QStringLiteral("SOBRE_SALARIO_VARIAVEL"),
        QStringLiteral("SOBRE_HORA_EXTRA"),    QStringLiteral("SOBRE_NOTURNO"),
        QStringLiteral("SOBRE_INSALUBRIDADE"), QStringLiteral("SOBRE_PERICULOSIDADE"),
        QStringLiteral("SOBRE_RSR"),           QStringLiteral("SOBRE_DIFERENCA_SALARIAL"),
        QStringLiteral("BASE_CALCULO")};
    // The per-case columns are shown for reference only: OK writes them from the panel.
    for (qsizetype i = 3; i < shown.size(); ++i) {
        if (shown[i] != QLatin1String("NUMERO_MESES"))
            model.setReadOnly(shown[i]);
    }
    forbidInsertAndDelete();
    grid->showColumns(shown);

    // Two columns, so that the dialog keeps its height of 400 pixels: the bases and the
    // reference, then the reflexes.
    QGroupBox* reflex = NewOptionGroup(QStringLiteral("Reflexo"), optionsPanel);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    optionsPanelLayout()->removeWidget(baseGroup);
    left->addWidget(baseGroup);
    left->addWidget(referenceGroup);
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(reflex, 0, Qt::AlignTop);
    optionsPanelLayout()->insertLayout(0, columns);
    boxes.add(baseGroup, QStringLiteral("Diferença Salarial"),
              QStringLiteral("SOBRE_DIFERENCA_SALARIAL"));
    boxes.add(baseGroup, QStringLiteral("Salário Variável"),
              QStringLiteral("SOBRE_SALARIO_VARIAVEL"));
    boxes.add(baseGroup, QStringLiteral("Salário Fixo"), QStringLiteral("SOBRE_SALARIO_FIXO"));
    boxes.add(reflex, QStringLiteral("Adicional Insalubridade"),
              QStringLiteral("SOBRE_INSALUBRIDADE"));
    boxes.add(reflex, QStringLiteral("Adicional Noturno"), QStringLiteral("SOBRE_NOTURNO"));
    boxes.add(reflex, QStringLiteral("Repouso Semanal Remunerado"), QStringLiteral("SOBRE_RSR"));
    boxes.add(reflex, QStringLiteral("Adicional Periculosidade"),
              QStringLiteral("SOBRE_PERICULOSIDADE"));
    boxes.add(reflex, QStringLiteral("Horas Extras"), QStringLiteral("SOBRE_HORA_EXTRA"));
    resize(1000, 400);
}

bool VacationDialog::executeForCase(qint64 caseId) {
    return executeForCase(caseId, RequireCaseRecord(context().database, caseId));
}

bool VacationDialog::executeForCase(qint64 caseId, const Row& caseRecord) {
    m_contract = ContractDatesOf(caseRecord);
    boxes.enableReflexes(caseRecord);
    return OkCancelDialog::executeForCase(caseId);
}

std::optional<RecordFailure> VacationDialog::openRows() {
    rows().open(caseId());
    if (rows().isEmpty())
        context().engine.createVacationDefaults(m_contract.end, m_contract.start, caseId());
    auto failure = OptionsGridDialog::openRows();
    if (rows().isEmpty())
        return failure;
    // The latest period is the one a claim is usually about.
    rows().moveTo(rows().count() - 1);
    const Row& current = rows().current();
    boxes.showRow(current);
    referenceGroup->setValue(current.text(u"IND_REFERENCIA") == kLastSalary ? kLastSalary
                                                                            : kAcquisitionAverage);
    return failure;
}

void VacationDialog::storeAfterRows() {
    auto values = boxes.values();
    values.emplace_back(QStringLiteral("IND_REFERENCIA"),
                        referenceGroup->value() == kLastSalary ? kLastSalary : kAcquisitionAverage);
    updateAllCaseRows(values);
}

} // namespace quorra
