/*
 * Extends the schedule calculator with the overtime options: a daily or weekly basis, a threshold
 * in whole hours and an optional ceiling, plus two result rows for daytime and night overtime.
 * loadOptions reads the three option columns from the first row, options() turns the controls into
 * an OvertimeRule for the calculation, and optionValues() lists the values to store after the base
 * class's own. showSchedule adds the overtime figures after the base class has shown its figures.
 * A template sets the basis and threshold through applyTemplateOptions and clears the ceiling.
 */
#include "ui/items/OvertimeScheduleDialog.h"

#include "core/database/Row.h"
#include "core/database/Schema.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorra {

namespace {

// Two-character editor for whole hours from 0 to 99. The validator is a child of the editor, so it
// is deleted with it. The editor is made without a parent and given one by HoursLine.
QLineEdit* HoursEditor(QWidget* parent) {
    auto* editor = new QLineEdit(parent);
    editor->setMaxLength(2);
    editor->setValidator(new QIntValidator(0, 99, editor));
    editor->setFixedWidth(36);
    editor->setAlignment(Qt::AlignRight);
    return editor;
}

// "Acima da [08] ª Hora"
QWidget* HoursLine(const QString& before, QLineEdit* editor, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(before, line);
    // The same minimum width for "Acima da" and "Até a" puts the two editors under each other.
    label->setMinimumWidth(48);
    layout->addWidget(label);
    // The editor comes from the initialiser list with no parent; here it becomes a child of the
    // line, so the line owns it and lays it out.
    editor->setParent(line);
    layout->addWidget(editor);
    layout->addWidget(new QLabel(QStringLiteral("ª Hora"), line));
    layout->addStretch();
    return line;
}

// Zero-pads to two digits: 8 gives "08" and 44 stays "44"; a value above 99 keeps all its digits.
QString TwoDigits(qint64 hours) {
    return QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0'));
}

// Empty or non-numeric text counts as 0 hours, so a blank ceiling is used and stored as 0.
int EditorHours(const QLineEdit* editor) {
    bool ok = false;
    const int hours = editor->text().trimmed().toInt(&ok);
    return ok ? hours : 0;
}

} // namespace

OvertimeScheduleDialog::OvertimeScheduleDialog(ItemDialogContext& context, QWidget* parent)
    : ScheduleCalculator(context, CaseTable(u"TAB_JT_EXTRA"), parent)
    , overtimeBasisGroup(new QGroupBox(QStringLiteral("Tipo Apuração:")))
    , dailyButton(new QRadioButton(QStringLiteral("Diária"), overtimeBasisGroup))
    , weeklyButton(new QRadioButton(QStringLiteral("Semanal"), overtimeBasisGroup))
    , thresholdEdit(HoursEditor(nullptr))
    , ceilingEdit(HoursEditor(nullptr)) {
    setWindowTitle(QStringLiteral("Jornada de Trabalho - Horas Extras"));
    auto* types = new QHBoxLayout(overtimeBasisGroup);
    types->addWidget(dailyButton);
    types->addWidget(weeklyButton);
    // Weekly stays chosen until loadOptions or a template picks otherwise.
    weeklyButton->setChecked(true);
    addOption(overtimeBasisGroup);

    auto* threshold = new QGroupBox(QStringLiteral("Jornada Hora Extra:"));
    auto* thresholdLayout = new QVBoxLayout(threshold);
    thresholdLayout->addWidget(HoursLine(QStringLiteral("Acima da"), thresholdEdit, threshold));
    thresholdLayout->addWidget(HoursLine(QStringLiteral("Até a"), ceilingEdit, threshold));
    addOption(threshold);

    // Choosing the type by hand offers its usual threshold; templates set theirs themselves.
    connect(dailyButton, &QRadioButton::clicked, this,
            [this] { thresholdEdit->setText(QStringLiteral("08")); });
    connect(weeklyButton, &QRadioButton::clicked, this,
            [this] { thresholdEdit->setText(QStringLiteral("44")); });

    dayOvertimeBoxes = addResultRow(QStringLiteral("Extras Diurnas:"), true);
    nightOvertimeBoxes = addResultRow(QStringLiteral("Extras Noturnas:"), true);
}

long double OvertimeScheduleDialog::monthlyDayOvertimeHours() const {
    return MinutesAsHours(monthFigures().dayOvertime);
}

long double OvertimeScheduleDialog::monthlyNightOvertimeHours() const {
    return MinutesAsHours(monthFigures().nightOvertime);
}

// After the base options, a TIPO_APURACAO of "D" picks daily, and any other value, an empty one
// included, picks weekly. A null threshold or ceiling leaves its editor blank instead of showing
// "00".
void OvertimeScheduleDialog::loadOptions(const Row& first) {
    ScheduleCalculator::loadOptions(first);
    (first.text(u"TIPO_APURACAO") == QLatin1String("D") ? dailyButton : weeklyButton)
        ->setChecked(true);
    thresholdEdit->setText(
        first.isNull(u"JORNADA_EXTRA") ? QString() : TwoDigits(first.integer(u"JORNADA_EXTRA")));
    ceilingEdit->setText(first.isNull(u"TETO_JORNADA_EXTRA")
                             ? QString()
                             : TwoDigits(first.integer(u"TETO_JORNADA_EXTRA")));
}

ScheduleOptions OvertimeScheduleDialog::options() const {
    ScheduleOptions options = ScheduleCalculator::options();
    // The basis comes from the weekly button alone. Blank editors give 0 for the threshold or the
    // ceiling through EditorHours.
    options.overtime = OvertimeRule{weeklyButton->isChecked(), EditorHours(thresholdEdit),
                                    EditorHours(ceilingEdit)};
    return options;
}

std::vector<std::pair<QString, QVariant>> OvertimeScheduleDialog::optionValues() const {
    std::vector<std::pair<QString, QVariant>> values = ScheduleCalculator::optionValues();
    // Blank editors are stored as 0, not left empty. The basis is stored as "S" for weekly and "D"
    // for daily, the codes that loadOptions reads.
    values.emplace_back(QStringLiteral("JORNADA_EXTRA"), EditorHours(thresholdEdit));
    values.emplace_back(QStringLiteral("TETO_JORNADA_EXTRA"), EditorHours(ceilingEdit));
    values.emplace_back(QStringLiteral("TIPO_APURACAO"),
                        weeklyButton->isChecked() ? QStringLiteral("S") : QStringLiteral("D"));
    return values;
}

void OvertimeScheduleDialog::showSchedule(const WeeklySchedule& schedule) {
    // The base figures first, then the two overtime rows taken from the same schedule.
    ScheduleCalculator::showSchedule(schedule);
    showFigures(dayOvertimeBoxes, schedule, &ScheduleFigures::dayOvertime);
    showFigures(nightOvertimeBoxes, schedule, &ScheduleFigures::nightOvertime);
}

void OvertimeScheduleDialog::applyTemplateOptions(const OvertimeRule& rule) {
    (rule.weekly ? weeklyButton : dailyButton)->setChecked(true);
    thresholdEdit->setText(TwoDigits(rule.thresholdHours));
    // The template decides only the basis and the threshold. The cleared ceiling reads as 0 in
    // options() and optionValues().
    ceilingEdit->clear();
}

} // namespace quorra
