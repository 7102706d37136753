#pragma once

#include "core/session/ItemDialogs.h"
#include "core/store/CaseRecord.h"
#include "ui/dialogs/ItemDialogContext.h"

#include <QDialog>
#include <memory>
#include <optional>

class QFrame;
class QHBoxLayout;
class QPushButton;

namespace quorra {

class CaseRowsModel;
class FieldBinder;
struct TableDef;
enum class WriteMode;

// The OK/Cancel base of every item dialog. dataPanel is the client area that subclasses fill;
// buttonBar the bottom bar with "&OK" (the default button: Enter presses it) and "&Cancelar"
// (Esc). rows() are the dialog's rows, created by the subclass with createQuery. The dialog opens
// centred on its parent.
//
// OK commits the typed texts of the bound controls, then storeOnOk(): the base posts a pending
// edit of the rows; a check that refuses it shows its message, moves the focus to its control and
// keeps the dialog open. A database error is shown in the error box and keeps it open too.
// Cancel (also Esc and the title bar) runs discardOnCancel(): the base closes the rows, dropping
// an unposted edit.
//
// The dialog opens with the focus on its data: on the control the opening chose, or else on the
// data panel's first control in the Tab order — never on OK, which Enter presses anyway.
class OkCancelDialog : public QDialog, public ItemDialog {
    Q_OBJECT
public:
    explicit OkCancelDialog(ItemDialogContext& context, QWidget* parent = nullptr);
    ~OkCancelDialog() override;

    // ItemDialog: openForCase, then shown modally. The dialogs that read the case record
    // override the overload with the record.
    using ItemDialog::executeForCase;
    bool executeForCase(qint64 caseId) override;
    bool hasNoRows() const override;

    // Binds the case and runs the dialog's opening; false, with the error shown, when the
    // database fails. executeForCase calls it before showing the dialog.
    bool openForCase(qint64 caseId);
    qint64 caseId() const { return m_caseId; }

    ItemDialogContext& context() const { return m_context; }
    bool hasQuery() const { return m_rows != nullptr; }
    CaseRowsModel& rows() const { return *m_rows; }
    // The binder of the controls on the current row of rows() (made on first use).
    FieldBinder& binder();

    // The message of a refused check in the information box, and the focus on its column.
    void reportFailure(const RecordFailure& failure);
    // Puts the focus on what shows the column; false when nothing does.
    virtual bool focusField(QStringView column);

    QWidget* dataPanel;
    QWidget* buttonBar;
    QPushButton* okButton;
    QPushButton* cancelButton;

public slots:
    void reject() override;

protected:
    CaseRowsModel& createQuery(const TableDef& table, WriteMode mode);
    // What showing the dialog opens; a failure is reported once the opening is done. The base
    // opens nothing.
    virtual std::optional<RecordFailure> openRows();
    // What OK stores; false keeps the dialog open. May throw Error.
    virtual bool storeOnOk();
    // The result OK gives once everything is stored: Accepted unless a dialog says otherwise.
    virtual bool okMeansAccepted() const { return true; }
    virtual void discardOnCancel();
    void showEvent(QShowEvent* event) override;
    // A widget on the left of the button bar (reminder labels, option buttons).
    void addToButtonBar(QWidget* widget);
    // Hides the button bar with its rule, for windows closed from their title bar.
    void hideButtonBar();

private:
    void storeAndClose();
    void focusFirstDataControl();

    ItemDialogContext& m_context;
    qint64 m_caseId = 0;
    CaseRowsModel* m_rows = nullptr;
    FieldBinder* m_binder = nullptr;
    QHBoxLayout* m_buttonBarExtras;
    QFrame* m_buttonBarRule;
};

} // namespace quorra
