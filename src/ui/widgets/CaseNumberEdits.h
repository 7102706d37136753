#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace quorra {

// The edits of the unified case number side by side, as the search window, "Novo Processo" and
// "Salvar Como" show them: NUMERO (5 digits, hint "Número"), ANO (4, "Ano"), VARA (3, "Vara"),
// REGIONAL (2, "Regional"), SEQUENCIAL (2, "Sequencial") and, when asked for, DV (1, "Dígito
// Verificador"). They take the digits 0 to 9 only.
class CaseNumberEdits : public QWidget {
    Q_OBJECT
public:
    enum class CheckDigit { Without, With };
    explicit CaseNumberEdits(CheckDigit checkDigit, QWidget* parent = nullptr);

    QLineEdit* number() const { return m_edits[0]; }
    QLineEdit* year() const { return m_edits[1]; }
    QLineEdit* court() const { return m_edits[2]; }
    QLineEdit* region() const { return m_edits[3]; }
    QLineEdit* sequence() const { return m_edits[4]; }
    // nullptr without the check digit.
    QLineEdit* checkDigit() const { return m_edits.size() > 5 ? m_edits[5] : nullptr; }
    const QList<QLineEdit*>& edits() const { return m_edits; }
    // The edit of a column of TAB_PROCESSO ("NUMERO" ... "DV"); nullptr for any other.
    QLineEdit* edit(QStringView column) const;

    // An edit whose typed text reaches its maximum length hands the focus to the next edit, the
    // last one to afterLast, whenever allowed() says so.
    void setAutoAdvance(QWidget* afterLast, std::function<bool()> allowed);

private:
    void advanceFrom(qsizetype index);

    QList<QLineEdit*> m_edits;
    QWidget* m_afterLast = nullptr;
    std::function<bool()> m_allowed;
};

} // namespace quorra
