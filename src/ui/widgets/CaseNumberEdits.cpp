#include "ui/widgets/CaseNumberEdits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace quorra {

namespace {

struct NumberField {
    const char* column;
    const char* hint;
    int maxLength;
};

constexpr NumberField kFields[] = {{"NUMERO", "Número", 5},
                                   {"ANO", "Ano", 4},
                                   {"VARA", "Vara", 3},
                                   {"REGIONAL", "Regional", 2},
                                   {"SEQUENCIAL", "Sequencial", 2},
                                   {"DV", "Dígito Verificador", 1}};

} // namespace

CaseNumberEdits::CaseNumberEdits(CheckDigit checkDigit, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    const qsizetype count = checkDigit == CheckDigit::With ? 6 : 5;
    const auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (qsizetype i = 0; i < count; ++i) {
        const NumberField& field = kFields[i];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(field.column));
        edit->setMaxLength(field.maxLength);
        edit->setValidator(digits);
        edit->setToolTip(QString::fromUtf8(field.hint));
        edit->setAlignment(Qt::AlignCenter);
        const QString widest(field.maxLength + 1, QLatin1Char('0'));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(widest) + 16);
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        layout->addWidget(edit);
        connect(edit, &QLineEdit::textEdited, this, [this, i] { advanceFrom(i); });
        m_edits << edit;
    }
    layout->addStretch();
    for (qsizetype i = 1; i < count; ++i)
        setTabOrder(m_edits[i - 1], m_edits[i]);
}

QLineEdit* CaseNumberEdits::edit(QStringView column) const {
    for (QLineEdit* edit : m_edits) {
        if (edit->objectName() == column)
            return edit;
    }
    return nullptr;
}

void CaseNumberEdits::setAutoAdvance(QWidget* afterLast, std::function<bool()> allowed) {
    m_afterLast = afterLast;
    m_allowed = std::move(allowed);
}

void CaseNumberEdits::advanceFrom(qsizetype index) {
    QLineEdit* edit = m_edits[index];
    if (!m_allowed || edit->text().size() < edit->maxLength() || !m_allowed())
        return;
    QWidget* next = index + 1 < m_edits.size() ? m_edits[index + 1] : m_afterLast;
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

} // namespace quorra
