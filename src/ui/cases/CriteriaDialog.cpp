#include "ui/cases/CriteriaDialog.h"

#include "base/BrazilianFormat.h"
#include "base/UserPrompts.h"
#include "ui/widgets/DatePicker.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorra {

namespace {

// The lines of a criterion's hint at the dialog's narrowest.
constexpr int kHintLines = 2;
// The lines of the longest phases: three phases, the filing date and a note of three lines.
constexpr int kPhasesLines = 7;

constexpr std::array kCriteria{CorrectionCriterion::DailyIndex, CorrectionCriterion::Adc58,
                               CorrectionCriterion::Law14905};

QString CriterionHint(CorrectionCriterion criterion) {
    switch (criterion) {
    case CorrectionCriterion::DailyIndex:
        return QStringLiteral("Tabela única de atualização (TR) e juros de 1% ao mês desde o "
                              "ajuizamento, pelo método do diálogo de Juros. Para os casos cuja "
                              "sentença fixou este critério.");
    case CorrectionCriterion::Adc58:
        return QStringLiteral("STF, ADC 58/59: IPCA-E e juros pela TR até o ajuizamento; daí em "
                              "diante a SELIC, que já inclui os juros, até a data de "
                              "atualização.");
    case CorrectionCriterion::Law14905:
        return QStringLiteral("Regra aplicada hoje (TST, SDI-1): como a ADC 58/59 até "
                              "29/08/2024; a partir de 30/08/2024, IPCA com juros pela taxa legal "
                              "(SELIC menos IPCA, art. 406 do Código Civil).");
    }
    return {};
}

} // namespace

CriteriaDialog::CriteriaDialog(UserPrompts& prompts, const CriteriaDialogInput& input,
                               QWidget* parent)
    : QDialog(parent)
    , criterionButtons{}
    , filingDatePicker(new DatePicker(this))
    , phasesLabel(new QLabel(this))
    , reflexButtons{}
    , m_prompts(prompts)
    , m_input(input) {
    setWindowTitle(QStringLiteral("Critérios de Atualização"));
    setObjectName(QStringLiteral("frmCriterios"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4); // the dialog must fit an 800 × 600 screen

    auto* choices = new QGroupBox(QStringLiteral("Critério de correção monetária e juros"), this);
    auto* choicesLayout = new QVBoxLayout(choices);
    auto* group = new QButtonGroup(this);
    for (size_t i = 0; i < kCriteria.size(); ++i) {
        auto* button = new QRadioButton(CriterionTitle(kCriteria[i]), choices);
        button->setObjectName(QStringLiteral("rbCriterio") + CriterionCode(kCriteria[i]));
        button->setChecked(kCriteria[i] == input.criterion);
        auto* hint = new QLabel(CriterionHint(kCriteria[i]), choices);
        hint->setWordWrap(true);
        hint->setIndent(20);
        hint->setEnabled(false); // drawn as a secondary text
        hint->setMinimumHeight(kHintLines * hint->fontMetrics().lineSpacing());
        choicesLayout->addWidget(button);
        choicesLayout->addWidget(hint);
        group->addButton(button);
        criterionButtons[i] = button;
        connect(button, &QRadioButton::toggled, this, [this] { showPhases(); });
    }
    layout->addWidget(choices);

    auto* dates = new QFormLayout;
    filingDatePicker->setObjectName(QStringLiteral("datAjuizamento"));
    filingDatePicker->setDate(input.filingDate);
    filingDatePicker->setToolTip(
        QStringLiteral("Data do ajuizamento da ação: separa a fase pré-judicial da judicial."));
    auto* filingLabel = new QLabel(QStringLiteral("Data de a&juizamento da ação:"), this);
    filingLabel->setBuddy(filingDatePicker);
    dates->addRow(filingLabel, filingDatePicker);
    auto* fallback = new QLabel(
        input.interestStart.isValid()
            ? QStringLiteral("Vazia: vale a Data Início do diálogo de Juros (%1).")
                  .arg(DateText(input.interestStart))
            : QStringLiteral("Vazia: vale a Data Início do diálogo de Juros (não informada)."),
        this);
    fallback->setEnabled(false);
    dates->addRow(QString(), fallback);
    layout->addLayout(dates);
    connect(filingDatePicker, &QLineEdit::textChanged, this, [this] { showPhases(); });

    auto* phases = new QGroupBox(QStringLiteral("Fases do cálculo"), this);
    auto* phasesLayout = new QVBoxLayout(phases);
    phasesLabel->setObjectName(QStringLiteral("lblFases"));
    phasesLabel->setWordWrap(true);
    phasesLabel->setTextFormat(Qt::PlainText);
    phasesLayout->addWidget(phasesLabel);
    layout->addWidget(phases);

    // The rule of reflexes takes one row and one hint, the chosen rule's, so that the dialog
    // still fits an 800 × 600 screen.
    auto* reflexes = new QGroupBox(QStringLiteral("Médias e reflexos"), this);
    auto* reflexesLayout = new QGridLayout(reflexes);
    auto* reflexGroup = new QButtonGroup(this);
    const std::array<std::pair<QString, QString>, 2> reflexTexts{{
        {QStringLiteral("Conforme a jurisprudência do &TST"),
         QStringLiteral("Horas extras e noturnas: média das horas, como lançadas, nos meses "
                        "inteiros do período × valor da hora do mês em que a verba é devida "
                        "(Súmula 347 do TST).")},
        {QStringLiteral("Como a&ntes"),
         QStringLiteral("Horas de cada mês arredondadas para horas inteiras × média dos valores "
                        "da hora no período. Os cálculos gravados antes desta opção abrem "
                        "assim.")},
    }};
    auto* reflexHint = new QLabel(reflexes);
    reflexHint->setObjectName(QStringLiteral("lblReflexos"));
    reflexHint->setWordWrap(true);
    reflexHint->setIndent(20);
    reflexHint->setEnabled(false); // drawn as a secondary text
    reflexHint->setMinimumHeight(kHintLines * reflexHint->fontMetrics().lineSpacing());
    for (size_t i = 0; i < reflexTexts.size(); ++i) {
        auto* button = new QRadioButton(reflexTexts[i].first, reflexes);
        button->setObjectName(i == 0 ? QStringLiteral("rbReflexosJurisprudencia")
                                     : QStringLiteral("rbReflexosComoAntes"));
        connect(button, &QRadioButton::toggled, reflexHint,
                [reflexHint, hint = reflexTexts[i].second](bool checked) {
                    if (checked)
                        reflexHint->setText(hint);
                });
        reflexesLayout->addWidget(button, 0, static_cast<int>(i));
        reflexGroup->addButton(button);
        reflexButtons[i] = button;
    }
    reflexesLayout->addWidget(reflexHint, 1, 0, 1, 2);
    reflexButtons[0]->setChecked(input.reflexRule == ReflexRule::CourtPractice);
    reflexButtons[1]->setChecked(input.reflexRule == ReflexRule::AsBefore);
    layout->addWidget(reflexes);

    auto* note =
        new QLabel(QStringLiteral("O método de juros do diálogo de Juros (Padrão ou M.P. "
                                  "2180-35/01) vale só para o critério Tabela Única JT "
                                  "(TR). Mudar o critério ou as médias apaga os resultados do "
                                  "cálculo."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CriteriaDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CriteriaDialog::reject);
    layout->addWidget(buttons);
    // Wrapped texts make a poor size hint: a width that keeps the hints to two lines, room for
    // them, and room for the longest phases, so that the dialog keeps its size while the date
    // is typed.
    setMinimumWidth(660);
    phasesLabel->setMinimumHeight(kPhasesLines * phasesLabel->fontMetrics().lineSpacing());
    showPhases();
}

CorrectionCriterion CriteriaDialog::criterion() const {
    for (size_t i = 0; i < kCriteria.size(); ++i) {
        if (criterionButtons[i]->isChecked())
            return kCriteria[i];
    }
    return CorrectionCriterion::DailyIndex;
}

QDate CriteriaDialog::filingDate() const {
    return filingDatePicker->date();
}

ReflexRule CriteriaDialog::reflexRule() const {
    return reflexButtons[1]->isChecked() ? ReflexRule::AsBefore : ReflexRule::CourtPractice;
}

void CriteriaDialog::showPhases() {
    const QDate filing = filingDate().isValid() ? filingDate() : m_input.interestStart;
    QStringList lines;
    for (const auto& [caption, text] : CriterionPhaseTexts(criterion(), filing, m_input.updateDate))
        lines << caption + QStringLiteral(": ") + text;
    if (criterion() == CorrectionCriterion::DailyIndex)
        lines << QStringLiteral("Índice da tabela diária do dia de atualização sobre o do mês de "
                                "cada parcela; juros pelo diálogo de Juros.");
    else if (lines.isEmpty())
        lines << QStringLiteral("Informe a data de ajuizamento para ver as fases.");
    phasesLabel->setText(lines.join(QLatin1Char('\n')));
}

void CriteriaDialog::accept() {
    const QString typed = filingDatePicker->text().trimmed();
    if (!typed.isEmpty() && !filingDate().isValid()) {
        m_prompts.showError(QStringLiteral("\"%1\" não é uma data válida para a data de "
                                           "ajuizamento (use dd/mm/aaaa).")
                                .arg(typed));
        filingDatePicker->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate filing = filingDate().isValid() ? filingDate() : m_input.interestStart;
    if (const auto refusal = CheckCriteria(criterion(), filing, m_input.contractStart)) {
        m_prompts.showInfo(*refusal);
        filingDatePicker->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

} // namespace quorra
