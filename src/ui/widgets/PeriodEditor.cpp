#include "ui/widgets/PeriodEditor.h"

#include "base/Calendar.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/FieldBinder.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/YearEdit.h"

#include <QGridLayout>
#include <QLabel>

namespace quorra {

PeriodEditor::PeriodEditor(const QString& initialLabel, const QString& finalLabel, QWidget* parent)
    : QWidget(parent)
    , m_initialMonth(new MonthComboBox(this))
    , m_initialYear(new YearEdit(this))
    , m_finalMonth(new MonthComboBox(this))
    , m_finalYear(new YearEdit(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    auto* initial = new QLabel(initialLabel, this);
    auto* final = new QLabel(finalLabel, this);
    initial->setBuddy(m_initialMonth);
    final->setBuddy(m_finalMonth);
    layout->addWidget(initial, 0, 0, 1, 3);
    layout->addWidget(final, 0, 4, 1, 3);
    layout->addWidget(m_initialMonth, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("/"), this), 1, 1);
    layout->addWidget(m_initialYear, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("a"), this), 1, 3);
    layout->addWidget(m_finalMonth, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("/"), this), 1, 5);
    layout->addWidget(m_finalYear, 1, 6);
    layout->setColumnStretch(7, 1);
    const int yearWidth =
        m_initialYear->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    m_initialYear->setFixedWidth(yearWidth);
    m_finalYear->setFixedWidth(yearWidth);
    setTabOrder(m_initialMonth, m_initialYear);
    setTabOrder(m_initialYear, m_finalMonth);
    setTabOrder(m_finalMonth, m_finalYear);
}

void PeriodEditor::bind(FieldBinder& binder) {
    m_binder = &binder;
    const auto expand = [](const QString& text) { return ExpandTwoDigitYear(text); };
    binder.bind(m_initialMonth, u"MES_INICIAL");
    binder.bind(m_initialYear, u"ANO_INICIAL", expand);
    binder.bind(m_finalMonth, u"MES_FINAL");
    binder.bind(m_finalYear, u"ANO_FINAL", expand);
    // After the binder's own connections, so that the first key has put the row in edit.
    connect(m_initialYear, &QLineEdit::textEdited, this,
            [this] { advanceFrom(m_initialYear, m_finalMonth); });
    connect(m_finalYear, &QLineEdit::textEdited, this,
            [this] { advanceFrom(m_finalYear, m_afterFinalYear); });
}

void PeriodEditor::advanceFrom(YearEdit* year, QWidget* next) {
    if (!m_binder || !next || year->text().size() < year->maxLength() ||
        m_binder->model().state() != RowState::Edit)
        return;
    next->setFocus(Qt::TabFocusReason);
}

} // namespace quorra
