#pragma once

#include "core/store/CaseVersions.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

namespace quorra {

// "Versões anteriores": the earlier versions of the open case file, the newest first and chosen,
// with when each was saved and calculated and its totals. "Restaurar" (or a double click) takes
// the chosen one; the dialog only chooses, the caller puts it back.
class CaseVersionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CaseVersionsDialog(QList<CaseVersion> versions, QWidget* parent = nullptr);

    // The version chosen; empty when there is none.
    QString chosenPath() const;

    QTableWidget* table() const { return m_table; }
    QPushButton* restoreButton() const { return m_restoreButton; }

private:
    QList<CaseVersion> m_versions;
    QTableWidget* m_table;
    QPushButton* m_restoreButton;
};

} // namespace quorra
