/*
 * Builds the fines form over the single fines row. Two switches, for the fines of articles 467 and
 * 477, each head their own group of base boxes laid out in two columns, all bound to columns of
 * the row. The shared base group is hidden. A fine's base boxes are enabled only while its switch
 * is ticked, and OK refuses to store a row on which neither fine is chosen.
 */
#include "ui/items/FinesDialog.h"

#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

namespace {

// The caption of a base box and the column it is bound to.
struct FineBase {
    const char16_t* caption;
    const char16_t* column;
};

constexpr FineBase k467Bases[] = {
    {u"Salário", u"SOBRE_467_SALARIO"},
    {u"13 Salário", u"SOBRE_467_13_SALARIO"},
    {u"Horas Extras", u"SOBRE_467_HORA_EXTRA"},
    {u"Adicional Noturno", u"SOBRE_467_NOTURNO"},
    {u"Adicional Insalubridade", u"SOBRE_467_INSALUBRIDADE"},
    {u"Repouso Semanal Remunerado", u"SOBRE_467_RSR"},
    {u"Aviso Prévio", u"SOBRE_467_AVISO_PREVIO"},
    {u"Férias", u"SOBRE_467_FERIAS"},
    {u"FGTS", u"SOBRE_467_FGTS"},
    {u"Adicional Periculosidade", u"SOBRE_467_PERICULOSIDADE"},
};

constexpr FineBase k477Bases[] = {
    {u"Salário Fixo", u"SOBRE_477_SALARIO_FIXO"},
    {u"Diferença Salarial", u"SOBRE_477_DIFERENCA_SALAR"},
    {u"Salário Variável (média 12 meses)", u"SOBRE_477_SALARIO_VARIAVE"},
    {u"Horas Extras (média 12 meses)", u"SOBRE_477_HORA_EXTRA"},
    {u"Adicional Noturno (média 12 meses)", u"SOBRE_477_NOTURNO"},
    {u"Adicional Insalubridade", u"SOBRE_477_INSALUBRIDADE"},
    {u"Adicional Periculosidade", u"SOBRE_477_PERICULOSIDADE"},
};

// A fine's group: its switch on top, its base boxes in two columns below.
template <size_t N>
QGroupBox* FineGroup(DataCheckBox* fineSwitch, const FineBase (&bases)[N],
                     std::vector<DataCheckBox*>& boxes, FieldBinder& binder, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* layout = new QGridLayout(group);
    fineSwitch->setParent(group);
    // The bases stand indented under their switch.
    layout->setColumnMinimumWidth(0, 12);
    layout->addWidget(fineSwitch, 0, 0, 1, 3);
    // Rounds up so the first column is the longer one: 10 bases give 5 per column, while 7 give 4
    // in the first column and 3 in the second.
    const int perColumn = static_cast<int>((N + 1) / 2);
    for (size_t i = 0; i < N; ++i) {
        auto* box = new DataCheckBox(QString::fromUtf16(bases[i].caption), group);
        box->setContentsMargins(16, 0, 0, 0);
        // Row 0 holds the switch, so the bases start at row 1. Base i goes to column i /
        // perColumn, row 1 + i % perColumn.
        layout->addWidget(box, 1 + static_cast<int>(i) % perColumn,
                          static_cast<int>(i) / perColumn);
        binder.bind(box, bases[i].column);
        // Collected so that enableBases can switch a fine's boxes together.
        boxes.push_back(box);
    }
    return group;
}

} // namespace

FinesDialog::FinesDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::Fines, parent)
    , fine467Box(new DataCheckBox(QStringLiteral("Calcular Multa Artigo 467 CLT (50%)")))
    , fine477Box(new DataCheckBox(QStringLiteral("Calcular Multa Artigo 477 CLT (+1 salário)"))) {
    setWindowTitle(QStringLiteral("Apuração de Multas"));
    // Each fine has its own bases.
    baseGroup->hide();
    // The switches share the binder of their bases, so OK commits them all in one pass.
    FieldBinder& fieldBinder = binder();
    fieldBinder.bind(fine467Box, u"IND_CALCULA_467");
    fieldBinder.bind(fine477Box, u"IND_CALCULA_477");
    QVBoxLayout* fields = fieldsLayout();
    fields->addWidget(FineGroup(fine467Box, k467Bases, bases467, fieldBinder, fieldsPanel));
    fields->addWidget(FineGroup(fine477Box, k477Bases, bases477, fieldBinder, fieldsPanel));
    fields->addStretch();
    connect(fine467Box, &QCheckBox::toggled, this, &FinesDialog::enableBases);
    connect(fine477Box, &QCheckBox::toggled, this, &FinesDialog::enableBases);
    // Set before showing, so focusFirstDataControl finds a data widget already chosen and leaves
    // the focus on the 467 switch.
    fine467Box->setFocus();
}

std::optional<RecordFailure> FinesDialog::openRows() {
    auto failure = SingleRowItemDialog::openRows();
    // Run after the row is loaded, because toggled alone misses stored values that equal the
    // boxes' initial unticked state.
    enableBases();
    return failure;
}

void FinesDialog::enableBases() {
    for (DataCheckBox* box : bases467)
        box->setEnabled(fine467Box->isChecked());
    for (DataCheckBox* box : bases477)
        box->setEnabled(fine477Box->isChecked());
}

bool FinesDialog::storeOnOk() {
    const Row& row = rows().current();
    // Reads the row after the binder's commit, so the switches count as ticked. The Error thrown
    // is shown by storeAndClose, which keeps the dialog open.
    if (!IsYes(row.text(u"IND_CALCULA_467")) && !IsYes(row.text(u"IND_CALCULA_477")))
        throw Error(QStringLiteral("Escolha uma das multas ou saia pelo botão Cancelar."));
    return SingleRowItemDialog::storeOnOk();
}

} // namespace quorra
