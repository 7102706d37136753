#include "ui/widgets/CaseOptionBoxes.h"

#include "base/TextHelpers.h"
#include "core/database/Row.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

namespace {

struct ReflexItem {
    const char16_t* column;
    const char16_t* caseFlag;
};

constexpr ReflexItem kReflexItems[] = {
    {u"SOBRE_HORA_EXTRA", u"CALCULA_HORAS_EXTRAS"},
    {u"SOBRE_NOTURNO", u"CALCULA_NOTURNO"},
    {u"SOBRE_INSALUBRIDADE", u"CALCULA_INSALUBRIDADE"},
    {u"SOBRE_PERICULOSIDADE", u"CALCULA_PERICULOSIDADE"},
    {u"SOBRE_RSR", u"CALCULA_RSR"},
};

} // namespace

bool CalculatesReflexItem(const Row& caseRecord, QStringView column) {
    for (const ReflexItem& reflex : kReflexItems) {
        if (column.compare(reflex.column, Qt::CaseInsensitive) == 0)
            return IsYes(caseRecord.text(reflex.caseFlag));
    }
    return true;
}

const std::vector<QString>& ReflexColumns() {
    static const std::vector<QString> columns = [] {
        std::vector<QString> names;
        for (const ReflexItem& reflex : kReflexItems)
            names.push_back(QString::fromUtf16(reflex.column));
        return names;
    }();
    return columns;
}

QGroupBox* NewOptionGroup(const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(4);
    return group;
}

QCheckBox* CaseOptionBoxes::add(QGroupBox* group, const QString& caption, const QString& column) {
    auto* box = new QCheckBox(caption, group);
    group->layout()->addWidget(box);
    m_boxes.emplace_back(column, box);
    return box;
}

QCheckBox* CaseOptionBoxes::box(QStringView column) const {
    for (const auto& [name, box] : m_boxes) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return box;
    }
    return nullptr;
}

void CaseOptionBoxes::showRow(const Row& row) {
    for (const auto& [column, box] : m_boxes)
        box->setChecked(IsYes(row.text(column)));
}

void CaseOptionBoxes::enableReflexes(const Row& caseRecord) {
    for (const auto& [column, box] : m_boxes)
        box->setEnabled(CalculatesReflexItem(caseRecord, column));
}

std::vector<std::pair<QString, QVariant>> CaseOptionBoxes::values() const {
    std::vector<std::pair<QString, QVariant>> values;
    for (const auto& [column, box] : m_boxes)
        values.emplace_back(column, BoolToSN(box->isChecked()));
    return values;
}

} // namespace quorra
