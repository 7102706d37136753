#include "ui/widgets/FieldBinder.h"

#include "base/Error.h"
#include "core/entry/CaseRowsModel.h"

#include <QDataWidgetMapper>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QStyledItemDelegate>

namespace quorra {

namespace {

// Fills the controls from the row and leaves their keys alone: Esc reaches the dialog, Tab
// moves on and Enter presses the default button, as in any dialog.
class ControlFiller : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

} // namespace

FieldBinder::FieldBinder(CaseRowsModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_mapper(new QDataWidgetMapper(this)) {
    m_mapper->setModel(&model);
    m_mapper->setItemDelegate(new ControlFiller(m_mapper));
    // Commits are made here, control by control, so that a refused text names its control.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    connect(&model, &CaseRowsModel::currentRowChanged, this, &FieldBinder::showCurrentRow);
    connect(&model, &QAbstractItemModel::modelReset, this, &FieldBinder::showCurrentRow);
}

void FieldBinder::showCurrentRow() {
    if (m_model.currentRow() >= 0)
        m_mapper->setCurrentIndex(m_model.currentRow());
}

void FieldBinder::bind(QWidget* control, QStringView column, Normaliser normalise) {
    const int section = m_model.section(column);
    if (section < 0)
        throw Error(
            QStringLiteral("Coluna %1 não existe na tabela %2.").arg(column, m_model.table().name));
    m_bindings.push_back(Binding{control, section, std::move(normalise)});
    m_mapper->addMapping(control, section);
    showCurrentRow();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textEdited, &m_model, &CaseRowsModel::edit);
        edit->installEventFilter(this);
        return;
    }
    const QMetaProperty property = control->metaObject()->userProperty();
    const int commitSlot = metaObject()->indexOfMethod("commitChangedControl()");
    QObject::connect(control, property.notifySignal(), this, metaObject()->method(commitSlot));
}

void FieldBinder::bind(std::initializer_list<std::pair<QWidget*, QStringView>> bindings) {
    for (const auto& [control, column] : bindings)
        bind(control, column);
}

void FieldBinder::commitChangedControl() {
    if (const Binding* binding = bindingOf(sender()))
        commit(*binding, false);
}

QWidget* FieldBinder::control(QStringView column) const {
    const int section = m_model.section(column);
    for (const Binding& binding : m_bindings) {
        if (binding.section == section)
            return binding.control;
    }
    return nullptr;
}

bool FieldBinder::commitAll() {
    for (const Binding& binding : m_bindings) {
        if (!commit(binding, false))
            return false;
    }
    return true;
}

const FieldBinder::Binding* FieldBinder::bindingOf(const QObject* control) const {
    for (const Binding& binding : m_bindings) {
        if (binding.control == control)
            return &binding;
    }
    return nullptr;
}

bool FieldBinder::commit(const Binding& binding, bool leaving) {
    if (m_committing || m_model.currentRow() < 0)
        return true;
    m_committing = true;
    // A text is rewritten when the user leaves its edit, or types in it and presses OK.
    auto* edit = qobject_cast<QLineEdit*>(binding.control);
    if (edit && binding.normalise && (leaving || edit->isModified())) {
        const QString normalised = binding.normalise(edit->text());
        if (normalised != edit->text())
            edit->setText(normalised);
    }
    const QByteArray property = binding.control->metaObject()->userProperty().name();
    const bool accepted = m_model.setData(m_model.index(m_model.currentRow(), binding.section),
                                          binding.control->property(property.constData()));
    m_committing = false;
    if (!accepted)
        emit inputRefused(m_model.lastInputError(), binding.control);
    return accepted;
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Losing the focus to a message box or another window is not leaving the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (const Binding* binding = bindingOf(watched))
                commit(*binding, true);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorra
