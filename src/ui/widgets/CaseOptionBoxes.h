#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace quorra {

class Row;

// Whether the case calculates the earning item that a reflex column stands for (SOBRE_HORA_EXTRA
// for overtime, SOBRE_NOTURNO, SOBRE_INSALUBRIDADE, SOBRE_PERICULOSIDADE, SOBRE_RSR); true for
// the other columns. A reflex box is enabled only for an item the case calculates.
bool CalculatesReflexItem(const Row& caseRecord, QStringView column);
// The five reflex columns in the order of the items.
const std::vector<QString>& ReflexColumns();

// A group box of the right-hand panels, its items one below the other.
QGroupBox* NewOptionGroup(const QString& title, QWidget* parent);

// The plain check boxes of a grid dialog that stand for S/N options its table repeats on every
// row of the case: shown from one row, stored over all rows by OK.
class CaseOptionBoxes {
public:
    QCheckBox* add(QGroupBox* group, const QString& caption, const QString& column);
    QCheckBox* box(QStringView column) const;
    // Ticks each box whose column holds "S" in the row; disabled boxes too.
    void showRow(const Row& row);
    // Enables the reflex boxes exactly when the case calculates their item.
    void enableReflexes(const Row& caseRecord);
    // Each column with "S" or "N" from its box, disabled boxes included.
    std::vector<std::pair<QString, QVariant>> values() const;

private:
    std::vector<std::pair<QString, QCheckBox*>> m_boxes;
};

} // namespace quorra
