#include "ui/cases/SaveCaseAsDialog.h"

#include "base/Calendar.h"
#include "core/session/CaseSession.h"
#include "ui/cases/CaseFileDialogs.h"
#include "ui/widgets/CaseNumberEdits.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

SaveCaseAsDialog::SaveCaseAsDialog(ItemDialogContext& context, CaseSession& session,
                                   int currentYear, QWidget* parent)
    : OkCancelDialog(context, parent)
    , numberEdits(new CaseNumberEdits(CaseNumberEdits::CheckDigit::With, dataPanel))
    , m_session(session)
    , m_currentYear(currentYear) {
    setWindowTitle(QStringLiteral("Salvar Como"));
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Número Único:"), dataPanel);
    label->setBuddy(numberEdits->number());
    row->addWidget(label);
    row->addWidget(numberEdits);
    layout->addLayout(row);
    layout->addStretch();
    // Typing puts the record in edit, so every full edit moves on.
    numberEdits->setAutoAdvance(okButton, [] { return true; });
    setTabOrder(numberEdits->checkDigit(), okButton);
    numberEdits->year()->installEventFilter(this);
}

std::optional<RecordFailure> SaveCaseAsDialog::openRows() {
    const Row& record = m_session.record();
    for (QLineEdit* edit : numberEdits->edits())
        edit->setText(CaseNumberFieldText(record, edit->objectName()));
    numberEdits->number()->setFocus(Qt::OtherFocusReason);
    numberEdits->number()->selectAll();
    return std::nullopt;
}

bool SaveCaseAsDialog::focusField(QStringView column) {
    QLineEdit* edit = numberEdits->edit(column);
    if (!edit)
        return false;
    edit->setFocus(Qt::OtherFocusReason);
    return true;
}

bool SaveCaseAsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numberEdits->year() && event->type() == QEvent::FocusOut) {
        QLineEdit* year = numberEdits->year();
        year->setText(ExpandTwoDigitYear(year->text(), m_currentYear));
    }
    return OkCancelDialog::eventFilter(watched, event);
}

bool SaveCaseAsDialog::storeOnOk() {
    const CaseNumberFields typed{
        numberEdits->number()->text(),   numberEdits->year()->text(),
        numberEdits->court()->text(),    numberEdits->region()->text(),
        numberEdits->sequence()->text(), numberEdits->checkDigit()->text()};
    return m_session.renumber(typed, [this](const QString& column) { focusField(column); });
}

bool SaveCaseAs(CaseSession& session, ItemDialogContext& context, CaseFileDialogs& fileDialogs,
                QWidget* parent) {
    if (!session.hasCase() || !session.postIfEditing())
        return false;
    SaveCaseAsDialog dialog(context, session, QDate::currentDate().year(), parent);
    if (!dialog.executeForCase(session.caseId()))
        return false;
    const QString path = fileDialogs.chooseFileToSave(parent, session.proposedSaveAsPath());
    if (path.isEmpty()) {
        session.saveAsCancelled();
        return false;
    }
    return session.saveAs(path);
}

} // namespace quorra
