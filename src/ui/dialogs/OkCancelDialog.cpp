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
    , panDados(new QWidget(this))
    , panBotoes(new QWidget(this))
    , btnOk(new QPushButton(QStringLiteral("&OK"), panBotoes))
    , btnCancelar(new QPushButton(QStringLiteral("&Cancelar"), panBotoes))
    , m_context(context)
    , m_buttonBarExtras(new QHBoxLayout)
    , m_buttonBarRule(new QFrame(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(panDados, 1);
    m_buttonBarRule->setFrameShape(QFrame::HLine);
    m_buttonBarRule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_buttonBarRule);
    layout->addWidget(panBotoes);

    auto* bar = new QHBoxLayout(panBotoes);
    bar->setContentsMargins(0, 0, 0, 0);
    m_buttonBarExtras->setSpacing(6);
    bar->addLayout(m_buttonBarExtras);
    bar->addStretch();
    bar->addWidget(btnOk);
    bar->addWidget(btnCancelar);
    for (QPushButton* button : {btnOk, btnCancelar}) {
        button->setMinimumWidth(96);
        // A click leaves the focus where it is, so that OK commits the edit being typed and
        // Cancel is never held up by it.
        button->setFocusPolicy(Qt::TabFocus);
    }
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &OkCancelDialog::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &OkCancelDialog::reject);
}

OkCancelDialog::~OkCancelDialog() = default;

CaseRowsModel& OkCancelDialog::createQuery(const TableDef& table, WriteMode mode) {
    m_que1 = new CaseRowsModel(m_context.database, table, mode, this);
    return *m_que1;
}

FieldBinder& OkCancelDialog::binder() {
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
    return exec() == QDialog::Accepted;
}

bool OkCancelDialog::hasNoRows() const {
    return !m_que1 || m_que1->isEmpty();
}

bool OkCancelDialog::openForCase(qint64 caseId) {
    m_caseId = caseId;
    std::optional<RecordFailure> failure;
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
    focusFirstDataControl();
    QDialog::showEvent(event);
}

void OkCancelDialog::focusFirstDataControl() {
    const QWidget* chosen = focusWidget();
    if (chosen && !panBotoes->isAncestorOf(chosen))
        return;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (panDados->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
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

void OkCancelDialog::btnOkClick() {
    if (m_binder && !m_binder->commitAll())
        return;
    try {
        if (!storeOnOk())
            return;
    } catch (const Error& error) {
        m_context.prompts.showError(error.message());
        return;
    }
    if (okMeansAccepted())
        accept();
    else
        QDialog::reject();
}

bool OkCancelDialog::storeOnOk() {
    if (!m_que1 || !m_que1->isEditing())
        return true;
    if (auto failure = m_que1->post()) {
        reportFailure(*failure);
        return false;
    }
    return true;
}

void OkCancelDialog::reject() {
    discardOnCancel();
    QDialog::reject();
}

void OkCancelDialog::discardOnCancel() {
    if (m_que1)
        m_que1->close();
}

void OkCancelDialog::addToButtonBar(QWidget* widget) {
    widget->setParent(panBotoes);
    m_buttonBarExtras->addWidget(widget);
}

void OkCancelDialog::hideButtonBar() {
    m_buttonBarRule->hide();
    panBotoes->hide();
}

} // namespace quorra
