/*
 * Provides helpers and three small item dialogs that the UI tests drive. The free functions do
 * four jobs: open and activate a dialog, run a test's steps once a modal dialog is up, add the
 * OK/Cancel data rows, and type into grid cells through the cell's real editor. PeriodDialog,
 * CreditsDialog and ThirteenthDialog set up the framework's field binder and row model in their
 * constructors. The two with contract checks reload the case's contract dates in openRows before
 * the base class opens the rows, so their before-post checks compare against the dates of the case
 * being opened.
 */
#include "ui/items/TestDialogs.h"

#include "base/TextHelpers.h"
#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/PeriodEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace quorra::test {

bool OpenAndShow(OkCancelDialog& dialog) {
    // A failed open returns false before anything is shown, so callers get one bool for both
    // steps.
    if (!dialog.openForCase(CaseFixture::kCase))
        return false;
    dialog.show();
    dialog.activateWindow();
    // The result is whether the window became active before QTest's timeout, so a test can QVERIFY
    // it directly.
    return QTest::qWaitForWindowActive(&dialog);
}

void OnceShown(QDialog& dialog, std::function<void()> user) {
    // A zero-delay timer fires only once the event loop runs, which is inside the dialog's modal
    // loop when this is called before entering it. With the dialog as context, the call is dropped
    // if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, user = std::move(user)] {
        if (QTest::qWaitForWindowActive(&dialog))
            user();
        // This runs even when activation timed out or the user's part failed early, so the modal
        // loop always gets a way out instead of hanging the test.
        if (dialog.isVisible())
            dialog.reject();
    });
}

void OkOrCancelRows() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancelar") << false;
}

// Decoding as UTF-8 keeps accented literals such as "Salário" intact.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

QModelIndex Cell(ItemGrid* grid, int row, const char* column) {
    // The column is looked up by its name in the rows model, so callers pass database column
    // names, not view positions.
    return grid->rows().index(row, grid->rows().section(QString::fromLatin1(column)));
}

void TypeInCell(ItemGrid* grid, int row, const char* column, const QString& text) {
    // Focus and the current index must be set before F2, or the key would go elsewhere or open the
    // wrong cell.
    grid->setFocus();
    grid->setCurrentIndex(Cell(grid, row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    // After F2 the cell editor holds focus; if focus stayed on the grid, no editor opened and the
    // check fails.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // An editable drop-down takes its text through its inner line edit; a non-editable one only
    // gets key clicks.
    if (auto* lookup = qobject_cast<QComboBox*>(editor); lookup && lookup->isEditable())
        edit = lookup->lineEdit();
    // Selecting everything first makes the typed text replace the cell's old value instead of
    // adding to it.
    if (edit)
        edit->selectAll();
    // Key events are made for ASCII only; accented text is put in as an input method would.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    // Without a line edit there is nothing to insert into, so even accented text goes through key
    // clicks.
    if (ascii || !edit)
        QTest::keyClicks(editor, text);
    else
        edit->insert(text);
    // Return commits the editor; focus back on the grid proves the editor closed and the value was
    // taken.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), grid);
}

PeriodDialog::PeriodDialog(ItemDialogContext& context)
    : SingleRowItemDialog(context, CalculationItem::Fgts)
    , period(new PeriodEditor(QStringLiteral("&Inicial"), QStringLiteral("&Final"), fieldsPanel)) {
    auto* layout = new QVBoxLayout(fieldsPanel);
    layout->addWidget(period);
    layout->addStretch();
    period->bind(binder());
    // Filling the final year moves focus on to the base's salaryBox.
    period->setAfterFinalYear(salaryBox);
    binder().bind(salaryBox, u"IND_SALARIO");
    binder().bind(thirteenthSalaryBox, u"IND_13_SALARIO");
    // The check reads m_contract when the post happens, so it sees the dates loaded by the latest
    // openRows.
    rows().setBeforePost([this](Row& row) { return CheckPeriod(row, m_contract); });
}

std::optional<RecordFailure> PeriodDialog::openRows() {
    // The dates are read before the base opens the rows, so every check after opening sees this
    // case's contract.
    m_contract = ReadContractDates(context().database, caseId());
    return SingleRowItemDialog::openRows();
}

CreditsDialog::CreditsDialog(ItemDialogContext& context)
    : GridItemDialog(context, CaseTable(u"TAB_OUTROS_CREDITO")) {
    CaseRowsModel& model = rows();
    const std::pair<const char16_t*, const char16_t*> titles[] = {
        {u"DESCRICAO", u"Descrição"}, {u"MES", u"Mês"}, {u"ANO", u"Ano"}, {u"VALOR", u"Valor"}};
    // Each of the four shown columns gets a title and is marked required.
    for (const auto& [column, title] : titles) {
        model.setTitle(column, QString::fromUtf16(title));
        model.setRequired(column);
    }
    model.setKind(u"MES", ColumnKind::Month);
    // VALOR must lie between 0.01 and 999999999.
    model.setRange(u"VALOR", 0.01L, 999999999.0L);
    model.setBeforePost([this](Row& row) { return CheckMonthInContract(row, m_contract); });
    grid->showColumns({QStringLiteral("DESCRICAO"), QStringLiteral("MES"), QStringLiteral("ANO"),
                       QStringLiteral("VALOR")});
}

std::optional<RecordFailure> CreditsDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    return GridItemDialog::openRows();
}

ThirteenthDialog::ThirteenthDialog(ItemDialogContext& context)
    : OptionsGridDialog(context, CaseTable(u"TAB_13_SALARIO"))
    , fixedSalaryBox(new QCheckBox(QStringLiteral("Salário Fixo"), baseGroup)) {
    CaseRowsModel& model = rows();
    // Rows are kept sorted on ANO.
    model.setOrder({{QStringLiteral("ANO"), true}});
    // Years and amounts due are generated, so only the mark and the month count stay editable;
    // rows cannot be added or removed either.
    model.setReadOnly(u"ANO");
    model.setReadOnly(u"VALOR_DEVIDO");
    model.setTitle(u"IND_CALCULA", QStringLiteral("Calcular"));
    model.setTitle(u"NUMERO_MESES", QStringLiteral("Nro Meses"));
    forbidInsertAndDelete();
    enableMarkAll(QStringLiteral("IND_CALCULA"));
    grid->showColumns({QStringLiteral("IND_CALCULA"), QStringLiteral("ANO"),
                       QStringLiteral("NUMERO_MESES"), QStringLiteral("VALOR_DEVIDO")});
    // The per-case box is placed in the base's group, below the framework's own options.
    baseGroupLayout()->addWidget(fixedSalaryBox);
}

void ThirteenthDialog::storeAfterRows() {
    // The single checkbox value is written to SOBRE_SALARIO_FIXO on every case row, as S or N.
    updateAllCaseRows(
        {{QStringLiteral("SOBRE_SALARIO_FIXO"), BoolToSN(fixedSalaryBox->isChecked())}});
}

} // namespace quorra::test
