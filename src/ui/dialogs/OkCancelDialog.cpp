/*
 * Builds the OK/Cancel frame of the item dialogs and runs their life cycle. openForCase binds the
 * case and calls the subclass's openRows. OK goes through storeAndClose: commit the bound
 * controls, then storeOnOk, then close. Cancel goes through reject and discardOnCancel. The rows
 * model and the binder are dialog children made on demand, and createQuery must run before rows()
 * or binder() is used, since both dereference the model.
 */
#include "ui/dialogs/OkCancelDialog.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/FieldBinder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

OkCancelDialog::OkCancelDialog(ItemDialogContext& context, QWidget* parent)
    : QDialog(parent)
    , dataPanel(new QWidget(this))
    , buttonBar(new QWidget(this))
    , okButton(new QPushButton(QStringLiteral("&OK"), buttonBar))
    , cancelButton(new QPushButton(QStringLiteral("&Cancelar"), buttonBar))
    , m_context(context)
    , m_buttonBarExtras(new QHBoxLayout)
    , m_buttonBarRule(new QFrame(this)) {
    // The data panel takes stretch factor 1, so resizing grows the data while the rule and the
    // button bar keep their natural height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(dataPanel, 1);
    m_buttonBarRule->setFrameShape(QFrame::HLine);
    m_buttonBarRule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_buttonBarRule);
    layout->addWidget(buttonBar);

    // Widgets from addToButtonBar sit on the left; the stretch pushes OK and Cancel to the right
    // edge.
    auto* bar = new QHBoxLayout(buttonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_buttonBarExtras->setSpacing(6);
    bar->addLayout(m_buttonBarExtras);
    bar->addStretch();
    bar->addWidget(okButton);
    bar->addWidget(cancelButton);
    for (QPushButton* button : {okButton, cancelButton}) {
        button->setMinimumWidth(96);
        // A click leaves the focus where it is, so that OK commits the edit being typed and
        // Cancel is never held up by it.
        button->setFocusPolicy(Qt::TabFocus);
    }
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &OkCancelDialog::storeAndClose);
    connect(cancelButton, &QPushButton::clicked, this, &OkCancelDialog::reject);
}

OkCancelDialog::~OkCancelDialog() = default;

CaseRowsModel& OkCancelDialog::createQuery(const TableDef& table, WriteMode mode) {
    // Parented to the dialog, so the model lives and dies with it.
    m_rows = new CaseRowsModel(m_context.database, table, mode, this);
    return *m_rows;
}

FieldBinder& OkCancelDialog::binder() {
    // Made on first use over rows(), so createQuery must already have run. A refused input shows
    // its message in the error box and sends the focus back to the control that refused it.
    if (!m_binder) {
        m_binder = new FieldBinder(rows(), this);
        connect(m_binder, &FieldBinder::inputRefused, this,
                [this](const QString& message, QWidget* control) {
                    m_context.prompts.showError(message);
                    control->setFocus(Qt::OtherFocusReason);
                });
    }
    return *m_binder;
}

bool OkCancelDialog::executeForCase(qint64 caseId) {
    if (!openForCase(caseId))
        return false;
    // Reached only when the opening did not throw; a check failure reported during the opening
    // still lets the dialog show.
    return exec() == QDialog::Accepted;
}

bool OkCancelDialog::hasNoRows() const {
    // Also true when no query was ever created.
    return !m_rows || m_rows->isEmpty();
}

bool OkCancelDialog::openForCase(qint64 caseId) {
    m_caseId = caseId;
    std::optional<RecordFailure> failure;
    // An Error thrown by the opening stops here: its message is shown and the dialog is never
    // shown. A returned RecordFailure is reported afterwards instead, and the dialog still opens.
    try {
        failure = openRows();
    } catch (const Error& error) {
        m_context.prompts.showError(error.message());
        return false;
    }
    if (failure)
        reportFailure(*failure);
    return true;
}

void OkCancelDialog::showEvent(QShowEvent* event) {
    // Runs before the base show, so the focus is settled as the window appears.
    focusFirstDataControl();
    QDialog::showEvent(event);
}

void OkCancelDialog::focusFirstDataControl() {
    // A focus already placed inside the data, for example by reportFailure during the opening, is
    // kept. Only no focus, or a focus on the button bar, is moved.
    const QWidget* chosen = focusWidget();
    if (chosen && !buttonBar->isAncestorOf(chosen))
        return;
    // Walks the Tab chain once round, stopping when it is back at the dialog. It takes the first
    // enabled, visible, Tab-focusable widget inside the data panel.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (dataPanel->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
            next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

std::optional<RecordFailure> OkCancelDialog::openRows() {
    return std::nullopt;
}

void OkCancelDialog::reportFailure(const RecordFailure& failure) {
    m_context.prompts.showInfo(failure.message);
    focusField(failure.field);
}

bool OkCancelDialog::focusField(QStringView column) {
    QWidget* control = m_binder ? m_binder->control(column) : nullptr;
    if (!control)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

void OkCancelDialog::storeAndClose() {
    // Committing first puts the typed texts into the row before storeOnOk posts it. A refused text
    // has already been reported by the binder's handler, so the dialog just stays open.
    if (m_binder && !m_binder->commitAll())
        return;
    try {
        if (!storeOnOk())
            return;
    } catch (const Error& error) {
        m_context.prompts.showError(error.message());
        return;
    }
    // Calls QDialog::reject rather than this class's reject, so a dialog whose OK means rejection
    // does not run discardOnCancel after its data is stored.
    if (okMeansAccepted())
        accept();
    else
        QDialog::reject();
}

bool OkCancelDialog::storeOnOk() {
    // There is nothing to post when there is no model or no pending edit.
    if (!m_rows || !m_rows->isEditing())
        return true;
    if (auto failure = m_rows->post()) {
        reportFailure(*failure);
        return false;
    }
    return true;
}

void OkCancelDialog::reject() {
    // The unposted edit is dropped before the dialog closes.
    discardOnCancel();
    QDialog::reject();
}

void OkCancelDialog::discardOnCancel() {
    if (m_rows)
        m_rows->close();
}

void OkCancelDialog::addToButtonBar(QWidget* widget) {
    // Reparented into the bar, so it is laid out and deleted with it.
    widget->setParent(buttonBar);
    m_buttonBarExtras->addWidget(widget);
}

void OkCancelDialog::hideButtonBar() {
    m_buttonBarRule->hide();
    buttonBar->hide();
}

} // namespace quorra
