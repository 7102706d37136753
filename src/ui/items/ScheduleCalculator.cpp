/*
 * Runs the part shared by the work-schedule calculators: a grid over the case's typical week,
 * whose rows are written as each one is posted, an options panel for the night period and the
 * reduced night hour, and rows of result boxes. openRows loads the week and reads the options from
 * its first row. "&Apurar" posts the pending row, turns every row into a WorkShift and shows
 * ComputeWeeklySchedule's figures, keeping the month for monthFigures. Subclasses plug in through
 * the virtual option and display methods, addOption and addResultRow. The options are kept on the
 * rows themselves, and a posted row clears the results so stale figures never sit beside a changed
 * week.
 */
#include "ui/items/ScheduleCalculator.h"

#include "base/ClockTime.h"
#include "base/Error.h"
#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "core/entry/CaseRowStorage.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/FieldText.h"
#include "core/entry/WorkScheduleStore.h"
#include "ui/items/ScheduleTemplatesDialog.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/RecordNavigator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

namespace {

// Column names of the weekday flags with their grid titles, Monday to Sunday, in the same order as
// the first seven result heads.
constexpr std::pair<const char16_t*, const char16_t*> kWeekdayTitles[] = {
    {u"IND_SEGUNDA", u"Seg"}, {u"IND_TERCA", u"Ter"}, {u"IND_QUARTA", u"Qua"},
    {u"IND_QUINTA", u"Qui"},  {u"IND_SEXTA", u"Sex"}, {u"IND_SABADO", u"Sáb"},
    {u"IND_DOMINGO", u"Dom"}};

// Heads of the nine result columns, in ResultBoxes order: seven days, then the week and the month.
const char16_t* const kResultHeads[] = {u"2ª",   u"3ª",   u"4ª",     u"5ª", u"6ª",
                                        u"Sáb.", u"Dom.", u"Semana", u"Mês"};

QLineEdit* TimeEditor(QWidget* parent) {
    auto* editor = new QLineEdit(parent);
    // Five characters fit "HH:MM".
    editor->setMaxLength(5);
    editor->setFixedWidth(64);
    editor->setAlignment(Qt::AlignRight);
    editor->setPlaceholderText(QStringLiteral("HH:MM"));
    // A time typed without its colon is shown with it once the editor is left.
    QObject::connect(editor, &QLineEdit::editingFinished, editor, [editor] {
        // Text that ParseClockTime rejects is left as typed, for ValidateNightPeriod to judge on
        // post or on OK.
        if (const std::optional<int> hhmm = ParseClockTime(editor->text()))
            editor->setText(ClockTimeText(*hhmm));
    });
    return editor;
}

} // namespace

ScheduleCalculator::ScheduleCalculator(ItemDialogContext& context, const TableDef& table,
                                       QWidget* parent)
    : OkCancelDialog(context, parent)
    , optionsGroup(new QGroupBox(QStringLiteral("Opções:"), dataPanel))
    , templatesButton(new QPushButton(QStringLiteral("Modelos p/Semana"), optionsGroup))
    , nightStartEdit(TimeEditor(optionsGroup))
    , nightEndEdit(TimeEditor(optionsGroup))
    , reducedNightHourBox(
          new QCheckBox(QStringLiteral("Hora Noturna Reduzida (52' 30'')"), optionsGroup))
    , computeButton(new QPushButton(QStringLiteral("&Apurar"), optionsGroup))
    , resultsGroup(new QGroupBox(QStringLiteral("Apuração:"), dataPanel))
    , copyResultBox(new QCheckBox(QStringLiteral("Copiar Resultado")))
    , m_optionsLayout(new QVBoxLayout(optionsGroup))
    , m_results(new QGridLayout(resultsGroup)) {
    CaseRowsModel& model = createQuery(table, WriteMode::Immediate);
    const FieldFormat clock{-1, 0, true, false};
    model.setTitle(u"ENTRADA", QStringLiteral("Entrada"));
    model.setTitle(u"SAIDA", QStringLiteral("Saída"));
    model.setTitle(u"INTERVALO", QStringLiteral("Intervalo"));
    model.setFormat(u"ENTRADA", clock);
    model.setFormat(u"SAIDA", clock);
    model.setFormat(u"INTERVALO", FieldFormat{-1, 0, true, true});
    QStringList shown = {QStringLiteral("ENTRADA"), QStringLiteral("SAIDA"),
                         QStringLiteral("INTERVALO")};
    for (const auto& [column, title] : kWeekdayTitles) {
        model.setTitle(column, QString::fromUtf16(title));
        model.setKind(column, ColumnKind::CheckBox);
        shown << QString::fromUtf16(column);
    }
    // Runs before each row is posted. A bad shift break or night period refuses the post with its
    // RecordFailure; an accepted post wipes the result boxes, because they no longer match the
    // week.
    model.setBeforePost([this](Row& row) -> std::optional<RecordFailure> {
        if (auto failure = CheckShiftBreak(row))
            return failure;
        if (auto failure =
                ValidateNightPeriod(editorNumber(nightStartEdit), editorNumber(nightEndEdit)))
            return failure;
        clearResults();
        return std::nullopt;
    });

    grid = new ItemGrid(model, context.prompts, dataPanel);
    navigator = new RecordNavigator(*grid, dataPanel);
    grid->showColumns(shown);
    grid->horizontalHeader()->setStretchLastSection(false);
    // A post the grid refuses is reported through reportFailure, the same path storeOnOk uses.
    connect(grid, &ItemGrid::postRefused, this, &ScheduleCalculator::reportFailure);

    auto* night = new QGroupBox(QStringLiteral("Hora Noturna"), optionsGroup);
    auto* nightLayout = new QFormLayout(night);
    nightLayout->addRow(QStringLiteral("Entrada"), nightStartEdit);
    nightLayout->addRow(QStringLiteral("Saída"), nightEndEdit);
    m_optionsLayout->addWidget(templatesButton);
    m_optionsLayout->addWidget(night);
    m_optionsLayout->addWidget(reducedNightHourBox);
    m_optionsLayout->addStretch();
    m_optionsLayout->addWidget(computeButton);

    // Row 0 of the results grid holds the heads in columns 1 to 9; column 0 is left for the
    // captions.
    for (int column = 0; column < 9; ++column) {
        auto* head = new QLabel(QString::fromUtf16(kResultHeads[column]), resultsGroup);
        head->setAlignment(Qt::AlignCenter);
        m_results->addWidget(head, 0, column + 1);
    }
    workedHoursBoxes = addResultRow(QStringLiteral("Hs Trabalhadas:"));
    nightHoursBoxes = addResultRow(QStringLiteral("Hs Noturnas:"));

    auto* week = new QVBoxLayout;
    week->setSpacing(4);
    week->addWidget(navigator);
    week->addWidget(grid, 1);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(week, 1);
    top->addWidget(optionsGroup);
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 1);
    layout->addWidget(resultsGroup);

    copyResultBox->setChecked(true);
    addToButtonBar(copyResultBox);
    connect(computeButton, &QPushButton::clicked, this, &ScheduleCalculator::computeWeek);
    connect(templatesButton, &QPushButton::clicked, this, &ScheduleCalculator::chooseWeekTemplate);
}

bool ScheduleCalculator::copyResultRequested() const {
    return copyResultBox->isChecked();
}

// "22:00" gives 2200 and "7:30" gives 730; empty or non-numeric text gives 0. loadOptions turns
// this form back into text with ClockTimeText.
int ScheduleCalculator::editorNumber(const QLineEdit* editor) {
    bool ok = false;
    const int number = editor->text().remove(QLatin1Char(':')).trimmed().toInt(&ok);
    return ok ? number : 0;
}

void ScheduleCalculator::addOption(QWidget* widget) {
    widget->setParent(optionsGroup);
    // The layout ends with the stretch and "&Apurar", so inserting at count() - 2 keeps each added
    // control above both and after the ones added earlier.
    m_optionsLayout->insertWidget(m_optionsLayout->count() - 2, widget);
}

ScheduleCalculator::ResultBoxes ScheduleCalculator::addResultRow(const QString& caption,
                                                                 bool boldMonth) {
    // rowCount() is the next free line: the heads take row 0, so the worked row lands on 1, the
    // night row on 2, and subclass rows follow.
    const int line = m_results->rowCount();
    m_results->addWidget(new QLabel(caption, resultsGroup), line, 0);
    ResultBoxes boxes{};
    for (int column = 0; column < 9; ++column) {
        auto* box = new QLineEdit(resultsGroup);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        // The month box, column 8, is wider than the day and week boxes.
        box->setFixedWidth(column == 8 ? 70 : 58);
        if (column == 8 && boldMonth) {
            QFont bold = box->font();
            bold.setBold(true);
            box->setFont(bold);
        }
        m_results->addWidget(box, line, column + 1);
        boxes[static_cast<size_t>(column)] = box;
    }
    // Kept so that clearResults also reaches rows added by subclasses.
    m_resultRows.push_back(boxes);
    return boxes;
}

void ScheduleCalculator::showFigures(const ResultBoxes& boxes, const WeeklySchedule& schedule,
                                     int ScheduleFigures::*figure) {
    // The pointer to member picks which figure of each ScheduleFigures is shown, so one routine
    // fills both the worked and the night rows; boxes 7 and 8 take the week and the month.
    for (size_t day = 0; day < schedule.days.size(); ++day)
        boxes[day]->setText(MinutesToClockText(schedule.days[day].*figure));
    boxes[7]->setText(MinutesToClockText(schedule.week.*figure));
    boxes[8]->setText(MonthlyHoursText(schedule.month.*figure));
}

void ScheduleCalculator::clearResults() {
    for (const ResultBoxes& boxes : m_resultRows) {
        for (QLineEdit* box : boxes)
            box->clear();
    }
}

std::optional<RecordFailure> ScheduleCalculator::openRows() {
    rows().open(caseId());
    // A stored week carries the options on its rows, so the first row is enough to read them. An
    // empty week gets one new row to type into instead, and its editors keep whatever they held.
    if (!rows().isEmpty())
        loadOptions(rows().row(0));
    else
        rows().append();
    // After fitColumns, each weekday check box is set to 40 and each time column to 72, and the
    // grid is kept at least as wide as its shown columns.
    grid->fitColumns();
    for (const auto& [column, title] : kWeekdayTitles)
        grid->setColumnWidth(rows().section(column), 40);
    for (const char16_t* column : {u"ENTRADA", u"SAIDA", u"INTERVALO"})
        grid->setColumnWidth(rows().section(column), 72);
    grid->setMinimumWidth(grid->shownWidth());
    // The week is what the user types first.
    grid->focusColumn(u"ENTRADA");
    return std::nullopt;
}

void ScheduleCalculator::loadOptions(const Row& first) {
    const auto clock = [&](QStringView column) {
        // A null column shows an empty editor rather than a time; for the reduced hour, only "S"
        // ticks the box.
        return first.isNull(column) ? QString()
                                    : ClockTimeText(static_cast<int>(first.integer(column)));
    };
    nightStartEdit->setText(clock(u"ENTRADA_NOTURNO"));
    nightEndEdit->setText(clock(u"SAIDA_NOTURNO"));
    reducedNightHourBox->setChecked(first.text(u"IND_REDUCAO_HORA") == QLatin1String("S"));
}

ScheduleOptions ScheduleCalculator::options() const {
    return {editorNumber(nightStartEdit), editorNumber(nightEndEdit),
            reducedNightHourBox->isChecked(), std::nullopt};
}

std::vector<std::pair<QString, QVariant>> ScheduleCalculator::optionValues() const {
    return {{QStringLiteral("ENTRADA_NOTURNO"), editorNumber(nightStartEdit)},
            {QStringLiteral("SAIDA_NOTURNO"), editorNumber(nightEndEdit)},
            {QStringLiteral("IND_REDUCAO_HORA"), BoolToSN(reducedNightHourBox->isChecked())}};
}

bool ScheduleCalculator::postPendingRow() {
    // Commits the open cell editor first, so its text counts in isModified and in the post.
    grid->commitEditor();
    // An untouched new line is no shift of the week.
    if (rows().state() == RowState::Insert && !rows().isModified())
        rows().cancel();
    return OkCancelDialog::storeOnOk();
}

void ScheduleCalculator::computeWeek() {
    // Posting can throw Error; the message is shown and the week is not computed.
    try {
        if (!postPendingRow())
            return;
    } catch (const Error& error) {
        context().prompts.showError(error.message());
        return;
    }
    clearResults();
    std::vector<WorkShift> shifts;
    shifts.reserve(static_cast<size_t>(rows().count()));
    for (int index = 0; index < rows().count(); ++index)
        shifts.push_back(ShiftOfRow(rows().row(index)));
    const WeeklySchedule schedule = ComputeWeeklySchedule(shifts, options());
    m_month = schedule.month;
    showSchedule(schedule);
    // Each new computation ticks "Copiar Resultado" again, even if it had been cleared.
    copyResultBox->setChecked(true);
}

void ScheduleCalculator::showSchedule(const WeeklySchedule& schedule) {
    showFigures(workedHoursBoxes, schedule, &ScheduleFigures::worked);
    showFigures(nightHoursBoxes, schedule, &ScheduleFigures::night);
}

void ScheduleCalculator::chooseWeekTemplate() {
    // The dialog lives only for the choice; its result goes straight to applyTemplate, which
    // refuses indexes that have no template.
    ScheduleTemplatesDialog templates(context(), this);
    applyTemplate(templates.chooseTemplate());
}

bool ScheduleCalculator::applyTemplate(int index) {
    const std::optional<ScheduleTemplate> chosen = ScheduleTemplateAt(index);
    if (!chosen)
        return false;
    try {
        // The pending edit is dropped before the stored week is replaced, then the model reopens
        // so the grid shows the template's shifts. On an Error the options and the results are
        // left as they were.
        rows().cancel();
        ReplaceScheduleWeek(context().database, rows().table(), caseId(), chosen->shifts);
        rows().open(caseId());
    } catch (const Error& error) {
        context().prompts.showError(error.message());
        return false;
    }
    // Runs only after the rows are replaced; the base ignores the overtime rule.
    applyTemplateOptions(chosen->overtime);
    clearResults();
    return true;
}

bool ScheduleCalculator::focusField(QStringView column) {
    // The night period lives in the two editors, not in the grid, so those columns are routed
    // there; other columns go to the grid, then to the base dialog.
    if (column == QLatin1String("ENTRADA_NOTURNO") || column == QLatin1String("SAIDA_NOTURNO")) {
        QLineEdit* editor =
            column == QLatin1String("ENTRADA_NOTURNO") ? nightStartEdit : nightEndEdit;
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
        return true;
    }
    return grid->focusColumn(column) || OkCancelDialog::focusField(column);
}

bool ScheduleCalculator::storeOnOk() {
    if (!postPendingRow())
        return false;
    // With no rows there is nowhere to keep the options, so OK accepts without writing them.
    if (rows().isEmpty())
        return true;
    // Checked again here because the before-post check runs only when a row is posted; changing
    // only the night editors posts nothing.
    if (auto failure =
            ValidateNightPeriod(editorNumber(nightStartEdit), editorNumber(nightEndEdit))) {
        reportFailure(*failure);
        return false;
    }
    // Writes the three option values from optionValues over every row of the week.
    UpdateAllCaseRows(context().database, rows().table(), caseId(), optionValues());
    return true;
}

} // namespace quorra
