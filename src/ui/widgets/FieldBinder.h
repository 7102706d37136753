#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QDataWidgetMapper;
class QLineEdit;
class QWidget;

namespace quorra {

class CaseRowsModel;

// Binds the controls of a dialog to columns of the current row of a CaseRowsModel through a
// QDataWidgetMapper. The controls show the current row. A check box, drop-down or radio group
// reaches the row as soon as it changes; a typed text starts the row's edit at the first key
// and reaches the row when the edit is left (or on commitAll), as data-aware edits do.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    using Normaliser = std::function<QString(const QString&)>;

    explicit FieldBinder(CaseRowsModel& model, QObject* parent = nullptr);

    CaseRowsModel& model() const { return m_model; }
    // Binds the control's user property to the column. normalise rewrites a typed text before
    // it is committed (the year expansion of the year edits).
    void bind(QWidget* control, QStringView column, Normaliser normalise = {});
    // Binds each control to its column.
    void bind(std::initializer_list<std::pair<QWidget*, QStringView>> bindings);
    // The control bound to the column; nullptr when there is none.
    QWidget* control(QStringView column) const;
    // Commits every control; false when a typed value is refused (inputRefused was emitted).
    bool commitAll();

signals:
    void inputRefused(const QString& message, QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void commitChangedControl();

private:
    struct Binding {
        QWidget* control;
        int section;
        Normaliser normalise;
    };
    bool commit(const Binding& binding, bool leaving);
    const Binding* bindingOf(const QObject* control) const;
    void showCurrentRow();

    CaseRowsModel& m_model;
    QDataWidgetMapper* m_mapper;
    std::vector<Binding> m_bindings;
    bool m_committing = false;
};

} // namespace quorra
