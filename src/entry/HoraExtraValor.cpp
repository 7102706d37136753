/*
 * Adapts the night hour-value form to overtime. It adds an "apply only the premium" switch and an
 * overtime percentage, loads and saves them alongside the inherited fields, and lists their
 * columns as edited.
 */
#include "entry/HoraExtraValor.h"

#include "entry/FieldText.h"
#include "shell/TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorra {

TfrmHoraExtraValor::TfrmHoraExtraValor(ItemDialogContext& context, QWidget* parent)
    : TfrmNoturnoValor(context, parent)
    , chkApenasAdicional(new QCheckBox(QStringLiteral("Aplicar apenas o Adicional"), panDados)) {
    setWindowTitle(QStringLiteral("Apuração de Valor de Hora Extra"));
    // Index 1 puts the switch right after the first widget of the main layout.
    mainLayout()->insertWidget(1, chkApenasAdicional);
    edtPercentual = addPercentRow(QStringLiteral("Percentual Hora Extra:"), 0);
    // Tab follows the form from top to bottom.
    setTabOrder(chkSalarioVariavel, chkApenasAdicional);
    setTabOrder(chkApenasAdicional, edtPercentual);
    setTabOrder(edtPercentual, edtAcrescimoNoturno);
    setTabOrder(edtAcrescimoNoturno, cboDivisor);
}

void TfrmHoraExtraValor::load(const Row& row) {
    TfrmNoturnoValor::load(row);
    // Only "S" checks the box; any other stored text leaves it clear.
    chkApenasAdicional->setChecked(row.text(u"IND_APENAS_ADICIONAL") == QLatin1String("S"));
    edtPercentual->setText(EditText(row, row.table().indexOf(u"PERCENTUAL"), FieldFormat{0}));
}

bool TfrmHoraExtraValor::save(Row& row) {
    // The flag is written before the percent is checked, so a rejected percent still leaves it on
    // the row. The inherited save runs only when the percent saves.
    row.setText(u"IND_APENAS_ADICIONAL", BoolToSN(chkApenasAdicional->isChecked()));
    return savePercent(row, edtPercentual, u"PERCENTUAL",
                       QStringLiteral("Percentual Hora Extra:")) &&
           TfrmNoturnoValor::save(row);
}

QStringList TfrmHoraExtraValor::editedColumns() const {
    // Appends this form's two columns to those of the night form.
    return TfrmNoturnoValor::editedColumns()
           << QStringLiteral("IND_APENAS_ADICIONAL") << QStringLiteral("PERCENTUAL");
}

} // namespace quorra
