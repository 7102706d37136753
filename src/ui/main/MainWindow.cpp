#include "ui/main/MainWindow.h"

#include "base/BrazilianFormat.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/StartupTrace.h"
#include "base/UserPrompts.h"
#include "core/database/RowStore.h"
#include "core/session/ItemDialogs.h"
#include "core/settings/CaseFolder.h"
#include "core/store/CaseRecord.h"
#include "core/update/ProgramVersion.h"
#include "ui/cases/CaseFileDialogs.h"
#include "ui/cases/CaseSearchWindow.h"
#include "ui/cases/CriteriaDialog.h"
#include "ui/cases/NewCaseDialog.h"
#include "ui/cases/SaveCaseAsDialog.h"
#include "ui/settings/ConnectionSettingsDialog.h"
#include "ui/settings/DefaultFolderDialog.h"
#include "ui/widgets/AmountDisplay.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/FormScrollArea.h"
#include "ui/widgets/PieGauge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The icons are a resource of a static library: registered by name before their first use.
static void RegisterIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace quorra {

namespace {

using enum CalculationItem;

// The names of an item's check box and button after their prefixes "chk" and "btn", by item.
constexpr const char* kItemControlNames[kCalculationItemCount] = {
    "AvisoPrevio", "Salario", "13salario",   "Ferias",   "FGTS",          "INSS",
    "IR",          "Juros",   "HorasExtras", "Noturno",  "Insalubridade", "Periculosidade",
    "RSR",         "Multas",  "OutrosCred",  "OutrosDeb"};

constexpr int kItemsPerColumn = kCalculationItemCount / 2;
const QColor kDeductionColour(0xC6, 0x28, 0x28);
// How long the first activation's steps wait for the window's first paint.
constexpr int kLongestWaitForPaintMs = 1000;
// What a window manager's title bar and borders usually take from the screen.
constexpr QSize kWindowFrameAllowance(16, 48);

QIcon Icon(const char* name) {
    RegisterIcons();
    return QIcon(QStringLiteral(":/icons/%1-symbolic.svg").arg(QLatin1String(name)));
}

QLineEdit* AmountField(QWidget* parent, const char* name) {
    auto* field = new AmountDisplay(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QString MoneyText(const Row& record, const QString& column) {
    return record.isNull(column) ? QString() : FormatMoney(record.money(column));
}

} // namespace

MainWindow::MainWindow(MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent)
    , m_prompts(env.prompts)
    , m_settings(env.settings)
    , m_context{env.database, env.prompts, env.engine}
    , m_programFolder(env.programFolder)
    , m_itemDialogs(env.itemDialogs(this))
    , m_caseWindows(env.caseWindows(this))
    , m_session(env.database, env.engine, *m_itemDialogs, env.prompts, *this,
                {env.programFolder, LoadCaseFileFolder(env.settings, env.programFolder),
                 [&clock = env.clock] { return clock.now().date(); }}) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Quorra"));
    setWindowIcon(Icon("accessories-calculator"));
    m_update = std::make_unique<UpdateCheck>(UpdateCheck::Environment{
        env.database, env.settings, DataDirectory(env.programFolder), env.executableFolder, *this,
        env.prompts, env.clock, env.launcher, env.releasePublicKey});

    createToolbar();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    // Before the widgets it styles are made: set afterwards, it would style each of them again.
    central->setStyleSheet(
        QStringLiteral("QLineEdit[readOnly=\"true\"] { background: palette(window); }"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 6);
    m_casePanels = new QWidget(central);
    auto* panels = new QVBoxLayout(m_casePanels);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(10);
    // On a small screen the case's data scrolls, while the summary with the net amount and
    // "Calcular" stays in sight below it.
    m_caseData = new FormScrollArea(m_casePanels);
    m_caseData->setObjectName(QStringLiteral("scrDados"));
    auto* caseData = new QWidget(m_caseData);
    auto* form = new QVBoxLayout(caseData);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);
    form->addWidget(createCaseBar());
    form->addWidget(createBasicInformation());
    form->addWidget(createItems());
    m_caseData->setWidget(caseData);
    panels->addWidget(m_caseData);
    panels->addWidget(createSummary());
    panels->addStretch(1);
    // The criteria are reached with Alt+A, and by Tab after the last item, before "Calcular": the
    // chain through the parties, the dates, the salary history and the items stays as users
    // learnt it.
    setTabOrder(m_itemControls[static_cast<size_t>(ItemsInWindowOrder().back())].button,
                m_criteriaButton);
    layout->addWidget(m_casePanels, 1);
    m_noCase =
        new QLabel(QStringLiteral("Nenhum cálculo aberto.\n\nUse \"Abrir outro Cálculo...\" "
                                  "ou \"Criar um Novo Cálculo...\" na barra de ferramentas."),
                   central);
    m_noCase->setAlignment(Qt::AlignCenter);
    m_noCase->setEnabled(false);
    layout->addWidget(m_noCase, 1);
    setCentralWidget(central);

    m_progressPanel = createProgressPanel(central);
    central->installEventFilter(this);
    m_items->installEventFilter(this);
    // Scrolling moves the items without moving them inside their own panel.
    caseData->installEventFilter(this);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("lblStatus"));
    m_statusLabel->setContentsMargins(8, 0, 0, 0);
    statusBar()->addWidget(m_statusLabel, 1);

    showStatus(QString());
    showCasePanels(false);
    openAtUsualSize();
}

void MainWindow::openAtUsualSize() {
    // A screen too small for the usual size gets the window maximised, and a size within the
    // screen, frame included, should the user restore it.
    const QSize usual(1000, 690);
    const QSize room =
        screen() == nullptr ? usual : screen()->availableGeometry().size() - kWindowFrameAllowance;
    resize(usual.boundedTo(room));
    if (usual.width() > room.width() || usual.height() > room.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

MainWindow::~MainWindow() {
    // Closing the widgets moves the focus out of an edit, which must not reach a half-destroyed
    // window.
    for (const QLineEdit* edit : findChildren<QLineEdit*>())
        disconnect(edit, nullptr, this, nullptr);
}

// --- Building the window

void MainWindow::createToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Ferramentas"));
    m_toolbar->setObjectName(QStringLiteral("tbrPrincipal"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    const auto add = [this](const char* name, const char* hint, const char* icon) {
        auto* action = m_toolbar->addAction(Icon(icon), QString::fromUtf8(hint));
        action->setObjectName(QLatin1String(name));
        action->setToolTip(QString::fromUtf8(hint));
        m_toolbar->widgetForAction(action)->setObjectName(QLatin1String(name));
        return action;
    };
    newCaseAction = add("btnNovo", "Criar um Novo Cálculo...", "document-new");
    openCaseAction = add("btnAbrir", "Abrir outro Cálculo...", "document-open");
    saveAction = add("btnSalvar", "Salvar o Cálculo Atual", "document-save");
    saveAsAction = add("btnSalvarComo",
                       "Salvar o Cálculo Atual em outro diretório ou com outro Número Único...",
                       "document-save-as");
    versionsAction =
        add("btnVersoes", "Versões anteriores do Cálculo Atual...", "document-open-recent");
    caseFileFolderAction = add("btnDiretorio", "Opções Avançadas", "folder");
    emailAction = add("btnEnviarEmail", "Enviar este processo por email", "mail-send");
    m_toolbar->addSeparator();
    connectionAction =
        add("btnConfProxy", "Configurar Conexão", "preferences-system-network-proxy");
    updateAction = add("btnAtualizaIndice", "Atualizar tabelas e novas versões do programa",
                       "software-update-available");
    m_toolbar->addSeparator();
    indicesAction = add("btnIndice", "Pesquisar Índices...", "x-office-calendar");
    inssBandsAction = add("btnFaixaINSS", "Pesquisar Faixa de INSS...", "system-users");
    incomeTaxBandsAction = add("btnFaixaIR", "Pesquisar Faixa de IR...", "accessories-calculator");
    minimumWagesAction = add("btnValores", "Pesquisar Salário Mínimo...", "x-office-spreadsheet");
    monthlySeriesAction =
        add("btnSeriesMensais", "Pesquisar Séries Mensais (IPCA-E, IPCA, SELIC, TR, Taxa Legal)...",
            "series-chart");
    m_toolbar->addSeparator();
    untickAllAction = add("btnDesmarcar", "Desmarcar todos os Itens de Cálculo", "edit-clear-all");
    printAction = add("btnImprimir", "Imprimir ou Copiar...", "document-print");
    compareAction =
        add("btnComparar", "Comparar com outro Cálculo... (Ctrl+Shift+C)", "compare-columns");
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_toolbar->addSeparator();
    backupAction = add("btnBackup", "Backup", "drive-harddisk");
    quitAction = add("btnSair", "Sair", "application-exit");

    newCaseAction->setShortcut(QKeySequence::New);
    openCaseAction->setShortcut(QKeySequence::Open);
    saveAction->setShortcut(QKeySequence::Save);
    connect(newCaseAction, &QAction::triggered, this, &MainWindow::createCase);
    connect(openCaseAction, &QAction::triggered, this, &MainWindow::openCase);
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveCase);
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveCaseAs);
    connect(caseFileFolderAction, &QAction::triggered, this, &MainWindow::chooseCaseFileFolder);
    connect(connectionAction, &QAction::triggered, this, &MainWindow::configureConnection);
    connect(updateAction, &QAction::triggered, this,
            [this] { runUpdateCheck(UpdateCheck::Mode::Manual); });
    connect(untickAllAction, &QAction::triggered, this, &MainWindow::untickAllItems);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connectToolWindows();
}

QWidget* MainWindow::createCaseBar() {
    auto* bar = new QFrame(m_casePanels);
    bar->setObjectName(QStringLiteral("pnlProcesso"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 6, 10, 6);
    m_caseKeyLabel = new QLabel(bar);
    m_caseKeyLabel->setObjectName(QStringLiteral("lblChave"));
    QFont bold = m_caseKeyLabel->font();
    bold.setBold(true);
    m_caseKeyLabel->setFont(bold);
    m_caseKeyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_calculationDateLabel = new QLabel(bar);
    m_calculationDateLabel->setObjectName(QStringLiteral("lblDataCalculo"));
    layout->addWidget(new QLabel(QStringLiteral("Número Único:"), bar));
    layout->addWidget(m_caseKeyLabel);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("Data do Último Cálculo:"), bar));
    layout->addWidget(m_calculationDateLabel);
    m_caseBar = bar;
    return bar;
}

// A typed text reaches the case record when its edit is left, or before a command.
template <typename Edit> Edit* MainWindow::createBound(QWidget* parent, const char* name) {
    auto* edit = new Edit(parent);
    edit->setObjectName(QLatin1String(name));
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        m_typed.insert(edit);
        startEditing();
    });
    return edit;
}

QGroupBox* MainWindow::createBasicInformation() {
    auto* group = new QGroupBox(QStringLiteral("Informações Básicas"), m_casePanels);
    m_basicInformation = group;
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    const auto label = [group](const char* text, QWidget* buddy) {
        auto* caption = new QLabel(QString::fromUtf8(text), group);
        caption->setBuddy(buddy);
        return caption;
    };
    m_claimantEdit = createBound<QLineEdit>(group, "edtReclamante");
    m_respondentEdit = createBound<QLineEdit>(group, "edtReclamado");
    m_claimantEdit->setMaxLength(180);
    m_respondentEdit->setMaxLength(180);
    m_updateDatePicker = createBound<DatePicker>(group, "datAtualizacao");
    m_contractStartPicker = createBound<DatePicker>(group, "datInicioPacto");
    m_contractEndPicker = createBound<DatePicker>(group, "datFimPacto");
    m_fixedSalaryEdit = createBound<QLineEdit>(group, "edtSalarioFixo");
    m_fixedSalaryEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fixedSalaryEdit->setToolTip(
        QStringLiteral("Entre com o salário de referência ou o último salário (parcela fixa)"));
    m_fixedSalaryEdit->setFixedWidth(m_updateDatePicker->minimumWidth());
    m_salaryHistoryButton = new QPushButton(QStringLiteral("Variação Salarial..."), group);
    m_salaryHistoryButton->setObjectName(QStringLiteral("btnVarSalarial"));
    m_criteriaButton = new QPushButton(QStringLiteral("Critérios de &Atualização..."), group);
    m_criteriaButton->setObjectName(QStringLiteral("btnCriterios"));
    m_criteriaButton->setToolTip(
        QStringLiteral("Escolher o critério de correção e juros (TR, ADC 58/59 ou Lei "
                       "14.905/2024) e a data de ajuizamento da ação"));
    m_criterionLabel = new QLabel(group);
    m_criterionLabel->setObjectName(QStringLiteral("lblCriterio"));
    connect(m_criteriaButton, &QPushButton::clicked, this, [this] { chooseCriteria(); });

    connect(m_claimantEdit, &QLineEdit::editingFinished, this,
            [this] { commitText(m_claimantEdit, QStringLiteral("RECLAMANTE_PRINCIPAL")); });
    connect(m_respondentEdit, &QLineEdit::editingFinished, this,
            [this] { commitText(m_respondentEdit, QStringLiteral("RECLAMADO_PRINCIPAL")); });
    for (const auto& [picker, column] :
         {std::pair{m_updateDatePicker, QStringLiteral("DATA_ATUALIZACAO")},
          {m_contractStartPicker, QStringLiteral("DATA_INICIO_PACTO")},
          {m_contractEndPicker, QStringLiteral("DATA_FIM_PACTO")}}) {
        // Named captures: not every compiler captures a structured binding yet.
        const auto commit = [this, picker = picker, column = column] {
            commitDate(picker, column);
        };
        connect(picker, &QLineEdit::editingFinished, this, commit);
        // Closing the calendar with a day counts as leaving the picker.
        connect(picker, &DatePicker::datePicked, this, commit);
    }
    connect(m_fixedSalaryEdit, &QLineEdit::editingFinished, this, [this] { commitSalary(); });
    connect(m_salaryHistoryButton, &QPushButton::clicked, this, [this] {
        if (commitEdits())
            m_session.pressSalaryHistory();
    });

    // Small captions over the edits they name keep the group narrow enough for an 800-pixel
    // screen.
    const auto caption = [group](const char* text, QWidget* buddy) {
        auto* above = new QLabel(QString::fromUtf8(text), group);
        QFont small = above->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        above->setFont(small);
        above->setBuddy(buddy);
        return above;
    };

    grid->addWidget(label("Reclamante:", m_claimantEdit), 0, 0);
    // The names take the whole width of a wide window.
    grid->addWidget(m_claimantEdit, 0, 1, 1, -1);
    grid->addWidget(label("Reclamado:", m_respondentEdit), 1, 0);
    grid->addWidget(m_respondentEdit, 1, 1, 1, -1);
    grid->addWidget(caption("Início", m_contractStartPicker), 2, 4);
    grid->addWidget(caption("Dispensa", m_contractEndPicker), 2, 5);
    grid->addWidget(label("Atualização:", m_updateDatePicker), 3, 0);
    grid->addWidget(m_updateDatePicker, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Período do Pacto:"), group), 3, 3);
    grid->addWidget(m_contractStartPicker, 3, 4);
    grid->addWidget(m_contractEndPicker, 3, 5);
    grid->addWidget(caption("Parcela Fixa", m_fixedSalaryEdit), 4, 1);
    grid->addWidget(m_criteriaButton, 4, 3);
    grid->addWidget(m_criterionLabel, 4, 4, 1, -1);
    grid->addWidget(label("Salário Referência:", m_fixedSalaryEdit), 5, 0);
    grid->addWidget(m_fixedSalaryEdit, 5, 1);
    grid->addWidget(m_salaryHistoryButton, 5, 3);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(6, 1);
    grid->setVerticalSpacing(4);
    return group;
}

QGroupBox* MainWindow::createItems() {
    auto* group = new QGroupBox(m_casePanels);
    group->setObjectName(QStringLiteral("grpItens"));
    m_items = group;
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int column : {0, 4}) {
        auto* items = new QLabel(QStringLiteral("Itens de Cálculo:"), group);
        auto* options = new QLabel(QStringLiteral("Opções"), group);
        auto* total = new QLabel(QStringLiteral("Valor Atualizado "), group);
        QFont bold = items->font();
        bold.setBold(true);
        for (QLabel* header : {items, options, total})
            header->setFont(bold);
        options->setAlignment(Qt::AlignCenter);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(items, 0, column);
        grid->addWidget(options, 0, column + 1);
        grid->addWidget(total, 0, column + 2);
    }
    const QIcon options = Icon("view-more-horizontal");
    int position = 0;
    for (CalculationItem item : ItemsInWindowOrder()) {
        const CalculationItemInfo& info = ItemInfo(item);
        const QString name = QLatin1String(kItemControlNames[static_cast<size_t>(item)]);
        ItemControls& controls = m_itemControls[static_cast<size_t>(item)];
        controls.box = new QCheckBox(info.caption, group);
        controls.box->setObjectName(QStringLiteral("chk") + name);
        // The box's flag column, as the case record names it.
        controls.box->setProperty("flagColumn", info.flagColumn);
        controls.button = new QToolButton(group);
        controls.button->setObjectName(QStringLiteral("btn") + name);
        controls.button->setIcon(options);
        controls.button->setToolTip(info.caption);
        controls.button->setEnabled(false);
        controls.total = AmountField(group, "");
        controls.total->setObjectName(QStringLiteral("edt") + name);

        connect(controls.box, &QCheckBox::clicked, this, [this, item](bool ticked) {
            if (commitEdits())
                m_session.clickItemBox(item, ticked);
            m_itemControls[static_cast<size_t>(item)].box->setChecked(m_session.isTicked(item));
        });
        connect(controls.button, &QToolButton::clicked, this, [this, item] {
            if (commitEdits())
                m_session.pressItemButton(item);
        });

        const int row = 1 + position % kItemsPerColumn;
        const int column = position < kItemsPerColumn ? 0 : 4;
        grid->addWidget(controls.box, row, column);
        grid->addWidget(controls.button, row, column + 1, Qt::AlignCenter);
        grid->addWidget(controls.total, row, column + 2);
        ++position;
    }
    grid->setColumnMinimumWidth(3, 16);
    // A wider window widens the totals too, not only the gaps after the captions.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 2);
    grid->setColumnStretch(6, 1);
    return group;
}

QGroupBox* MainWindow::createSummary() {
    auto* group = new QGroupBox(QStringLiteral("Resumo"), m_casePanels);
    m_summary = group;
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    m_totalEdit = AmountField(group, "edtTotalCalculo");
    m_respondentInssEdit = AmountField(group, "edtInss");
    m_claimantInssEdit = AmountField(group, "edtInssReclamante");
    m_incomeTaxEdit = AmountField(group, "edtIr");
    m_claimantNetEdit = AmountField(group, "edtLiquido");
    for (QLineEdit* deduction : {m_respondentInssEdit, m_claimantInssEdit, m_incomeTaxEdit}) {
        QPalette colours = deduction->palette();
        colours.setColor(QPalette::Text, kDeductionColour);
        deduction->setPalette(colours);
    }
    QFont bold = m_claimantNetEdit->font();
    bold.setBold(true);
    m_claimantNetEdit->setFont(bold);

    const std::pair<const char*, QLineEdit*> amounts[] = {
        {"Total Reclamado", m_totalEdit},
        {"INSS Reclamado", m_respondentInssEdit},
        {"INSS Reclamante", m_claimantInssEdit},
        {"Imposto de Renda", m_incomeTaxEdit},
        {"Líquido Reclamante", m_claimantNetEdit}};
    int column = 0;
    for (const auto& [caption, field] : amounts) {
        if (column > 0) {
            auto* sign = new QLabel(column == 8 ? QStringLiteral("=") : QStringLiteral("-"), group);
            sign->setAlignment(Qt::AlignCenter);
            sign->setFont(bold);
            grid->addWidget(sign, 1, column - 1);
        }
        grid->addWidget(new QLabel(QString::fromUtf8(caption), group), 0, column);
        grid->addWidget(field, 1, column);
        column += 2;
    }
    m_calculateButton = new QPushButton(QStringLiteral("&Calcular "), group);
    m_calculateButton->setObjectName(QStringLiteral("btnCalcular"));
    m_calculateButton->setDefault(true);
    m_calculateButton->setMinimumWidth(100);
    m_calculateButton->setMinimumHeight(32);
    connect(m_calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    grid->setColumnMinimumWidth(column - 1, 16);
    // A wider window widens the amounts, not the gap before the button.
    for (int field = 0; field < column - 1; field += 2)
        grid->setColumnStretch(field, 1);
    grid->addWidget(m_calculateButton, 1, column, Qt::AlignBottom);
    // Above "Calcular", in the row of the captions: the summary keeps its width.
    m_chartsButton = new QPushButton(QStringLiteral("Gráficos..."), group);
    m_chartsButton->setObjectName(QStringLiteral("btnGraficos"));
    m_chartsButton->setToolTip(
        QStringLiteral("Gráficos do cálculo: composição por item e valores por ano (Ctrl+G)"));
    m_chartsButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_chartsButton->setAutoDefault(false);
    // Out of the Tab chain, which users know by heart (after "Calcular" comes the claimant):
    // the keyboard reaches the charts with Ctrl+G, which the tooltip names.
    m_chartsButton->setFocusPolicy(Qt::ClickFocus);
    m_chartsButton->setMinimumWidth(100);
    connect(m_chartsButton, &QPushButton::clicked, this, &MainWindow::showCharts);
    grid->addWidget(m_chartsButton, 0, column);
    return group;
}

QFrame* MainWindow::createProgressPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("pnlProgresso"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addStretch(1);
    m_gauge = new PieGauge(panel);
    m_gauge->setObjectName(QStringLiteral("gauProgresso"));
    layout->addWidget(m_gauge, 0, Qt::AlignHCenter);
    m_abortButton = new QPushButton(QStringLiteral("Abortar transferência..."), panel);
    m_abortButton->setObjectName(QStringLiteral("btnAbortar"));
    m_abortButton->hide();
    connect(m_abortButton, &QPushButton::clicked, this, [this] { m_update->abort(); });
    layout->addWidget(m_abortButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    panel->hide();
    return panel;
}

void MainWindow::placeProgressPanel() {
    QWidget* central = centralWidget();
    if (m_items->isVisible()) {
        // Over the items, within the part of them in sight.
        const QRect items(m_items->mapTo(central, QPoint(0, 0)), m_items->size());
        const QRect inSight(m_caseData->viewport()->mapTo(central, QPoint(0, 0)),
                            m_caseData->viewport()->size());
        m_progressPanel->setGeometry(items.intersected(inSight));
        return;
    }
    const QSize size = m_progressPanel->sizeHint().expandedTo(QSize(360, 260));
    m_progressPanel->setGeometry(
        QRect(central->rect().center() - QPoint(size.width() / 2, size.height() / 2), size));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
        m_progressPanel->isVisible())
        placeProgressPanel();
    return QMainWindow::eventFilter(watched, event);
}

// --- Start, activation and closing

void MainWindow::showEvent(QShowEvent* event) {
    // The case-file folder (one level only) and its backups; a failure shows at the first save.
    const QString folder = m_session.caseFileFolder();
    QDir().mkdir(folder);
    QDir().mkdir(folder + QStringLiteral("Backup"));
    QMainWindow::showEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_firstActivation) {
        m_firstActivation = false;
        // After the activation has been handled, and after the first paint: the steps open
        // modal windows.
        if (m_painted) {
            QTimer::singleShot(0, this, &MainWindow::firstActivation);
        } else {
            m_activationWaitsForPaint = true;
            // A window the platform never asks to paint (covered at once) still starts.
            QTimer::singleShot(kLongestWaitForPaintMs, this, [this] {
                if (!m_activationWaitsForPaint)
                    return;
                m_activationWaitsForPaint = false;
                firstActivation();
            });
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    if (m_activationWaitsForPaint) {
        m_activationWaitsForPaint = false;
        // Once this paint has reached the screen.
        QTimer::singleShot(0, this, &MainWindow::firstActivation);
    }
}

void MainWindow::firstActivation() {
    StartupTrace::step("first activation");
    if (!runUpdateCheck(UpdateCheck::Mode::Automatic))
        return;
    StartupTrace::step("automatic update check");
    // Started with a case file: it is opened instead of the search window.
    if (m_pendingCaseFiles.isEmpty())
        openCase();
    else
        openPendingCaseFiles();
    focusCalculate();
}

void MainWindow::openCaseFile(const QString& path) {
    m_pendingCaseFiles << path;
    if (m_firstActivation)
        return; // the first activation opens it
    bringToFront();
    openPendingCaseFiles();
}

void MainWindow::openPendingCaseFiles() {
    if (m_pendingCaseFiles.isEmpty())
        return;
    if (QApplication::activeModalWidget() || m_calculating || m_checking || !isEnabled()) {
        showStatus(QStringLiteral("O arquivo %1 será aberto quando a janela atual for fechada.")
                       .arg(QDir::toNativeSeparators(m_pendingCaseFiles.back())));
        QTimer::singleShot(500, this, &MainWindow::openPendingCaseFiles);
        return;
    }
    // The last one asked for is the one the user expects to see.
    const QString path = m_pendingCaseFiles.back();
    m_pendingCaseFiles.clear();
    if (!commitEdits() || !m_session.postIfEditing())
        return;
    m_session.importCaseFile(path);
    focusCalculate();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_calculating) {
        event->ignore();
        return;
    }
    if (m_checking) {
        // The check runs the event loop: it ends with the transfer, and then the window closes.
        m_closeRequested = true;
        m_update->abort();
        event->ignore();
        return;
    }
    // What was typed reaches the case file; a refused date keeps the window open.
    if (!commitEdits() || !m_session.postIfEditing()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::showUnreachable(const QString& reason) {
    auto* note = new QLabel(QStringLiteral("Casos abertos pela área de trabalho abrirão outra "
                                           "cópia do programa"),
                            this);
    note->setObjectName(QStringLiteral("lblSemCanal"));
    note->setToolTip(reason);
    statusBar()->addPermanentWidget(note);
}

void MainWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

bool MainWindow::runUpdateCheck(UpdateCheck::Mode mode) {
    if (m_checking)
        return true;
    m_checking = true;
    const UpdateCheck::Result result = m_update->runUpdateCheck(mode);
    m_checking = false;
    if (result == UpdateCheck::Result::HandedOver || m_closeRequested) {
        m_closeRequested = true;
        close();
        return false;
    }
    return true;
}

// --- Toolbar

void MainWindow::createCase() {
    if (!commitEdits() || !m_session.postIfEditing())
        return;
    if (m_caseWindows->newCase(m_session))
        focusCalculate();
    else if (!m_session.hasCase())
        m_session.hideCase();
}

void MainWindow::openCase() {
    if (!commitEdits() || !m_session.postIfEditing())
        return;
    QString path;
    switch (m_caseWindows->search(path)) {
    case CaseWindows::SearchChoice::Open:
        if (!path.isEmpty())
            m_session.importCaseFile(path);
        else if (!m_session.hasCase())
            m_session.hideCase();
        break;
    case CaseWindows::SearchChoice::New:
        createCase();
        break;
    case CaseWindows::SearchChoice::None:
        m_session.hideCase();
        break;
    }
}

void MainWindow::saveCase() {
    if (commitEdits())
        m_session.save();
}

void MainWindow::saveCaseAs() {
    if (m_session.hasCase() && commitEdits())
        m_caseWindows->saveAs(m_session);
}

void MainWindow::chooseCaseFileFolder() {
    QString folder = m_session.caseFileFolder();
    try {
        if (ChooseDefaultDirectory(this, m_settings, folder))
            m_session.setCaseFileFolder(folder);
    } catch (const Error& error) {
        m_session.setCaseFileFolder(folder);
        m_prompts.showError(error.message());
    }
}

void MainWindow::configureConnection() {
    try {
        ConnectionSettingsDialog dialog(m_settings, this);
        dialog.exec();
    } catch (const Error& error) {
        m_prompts.showError(error.message());
    }
}

void MainWindow::untickAllItems() {
    if (commitEdits())
        m_session.untickAll();
}

void MainWindow::calculate() {
    if (commitEdits())
        m_session.calculate();
}

void MainWindow::focusCalculate() {
    if (m_calculateButton->isVisible() && m_calculateButton->isEnabled())
        m_calculateButton->setFocus(Qt::OtherFocusReason);
}

// --- Typed values

void MainWindow::startEditing() {
    if (m_session.hasCase())
        m_session.edit();
}

bool MainWindow::commitEdits() {
    if (!m_session.hasCase())
        return true;
    return commitText(m_claimantEdit, QStringLiteral("RECLAMANTE_PRINCIPAL")) &&
           commitText(m_respondentEdit, QStringLiteral("RECLAMADO_PRINCIPAL")) &&
           commitDate(m_updateDatePicker, QStringLiteral("DATA_ATUALIZACAO")) &&
           commitDate(m_contractStartPicker, QStringLiteral("DATA_INICIO_PACTO")) &&
           commitDate(m_contractEndPicker, QStringLiteral("DATA_FIM_PACTO")) && commitSalary();
}

bool MainWindow::commitText(QLineEdit* edit, const QString& column) {
    if (!m_typed.contains(edit) || !m_session.hasCase())
        return true;
    m_typed.remove(edit);
    m_session.edit().setText(column, edit->text());
    return true;
}

bool MainWindow::commitDate(DatePicker* picker, const QString& column) {
    // A message box of a check may move the focus, which leaves another control meanwhile.
    if (!m_typed.contains(picker) || !m_session.hasCase() || m_committing)
        return true;
    const QScopedValueRollback committing(m_committing, true);
    m_typed.remove(picker);
    const QDate date = picker->date();
    if (!date.isValid()) {
        m_prompts.showError(InvalidDateMessage(picker->text()));
        picker->setDate(m_session.record().date(column));
        picker->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_session.edit().setDate(column, date);
    picker->setDate(date);
    if (column == u"DATA_INICIO_PACTO" || column == u"DATA_FIM_PACTO")
        return m_session.leaveContractDate(column);
    return true;
}

bool MainWindow::commitSalary() {
    if (!m_typed.contains(m_fixedSalaryEdit) || !m_session.hasCase() || m_committing)
        return true;
    const QScopedValueRollback committing(m_committing, true);
    m_typed.remove(m_fixedSalaryEdit);
    const auto value = ParseMoney(m_fixedSalaryEdit->text().trimmed(), Grouping::Accept);
    if (!value || !IsTypedAmountInRange(*value)) {
        const QString typed = m_fixedSalaryEdit->text().trimmed();
        m_prompts.showError(value || IsBeyondMoneyRange(typed, Grouping::Accept)
                                ? AmountLimitMessage()
                                : QStringLiteral("\"%1\" não é um valor válido.").arg(typed));
        m_fixedSalaryEdit->setText(MoneyText(m_session.record(), QStringLiteral("SALARIO_FIXO")));
        m_fixedSalaryEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return m_session.setFixedSalary(*value);
}

QWidget* MainWindow::controlOf(const QString& column) const {
    const std::pair<const char*, QWidget*> controls[] = {
        {"RECLAMANTE_PRINCIPAL", m_claimantEdit}, {"RECLAMADO_PRINCIPAL", m_respondentEdit},
        {"DATA_ATUALIZACAO", m_updateDatePicker}, {"DATA_INICIO_PACTO", m_contractStartPicker},
        {"DATA_FIM_PACTO", m_contractEndPicker},  {"SALARIO_FIXO", m_fixedSalaryEdit}};
    for (const auto& [name, control] : controls) {
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}

// --- CaseView

void MainWindow::showCasePanels(bool visible) {
    for (QWidget* panel : {m_caseBar, static_cast<QWidget*>(m_basicInformation),
                           static_cast<QWidget*>(m_items), static_cast<QWidget*>(m_summary)})
        panel->setVisible(visible);
    m_casePanels->setVisible(visible);
    m_noCase->setVisible(!visible);
    if (!visible)
        enableCaseButtons(false);
    if (m_progressPanel->isVisible())
        placeProgressPanel();
}

void MainWindow::enableCaseButtons(bool enabled) {
    for (QAction* action : {saveAction, saveAsAction, versionsAction, printAction, compareAction,
                            emailAction, untickAllAction})
        action->setEnabled(enabled);
}

void MainWindow::enablePrint(bool enabled) {
    printAction->setEnabled(enabled);
}

void MainWindow::setItemTicked(CalculationItem item, bool ticked) {
    m_itemControls[static_cast<size_t>(item)].box->setChecked(ticked);
}

void MainWindow::enableItemButton(CalculationItem item, bool enabled) {
    m_itemControls[static_cast<size_t>(item)].button->setEnabled(enabled);
}

void MainWindow::chooseCriteria() {
    if (!m_session.hasCase() || !commitEdits())
        return;
    const Row& record = m_session.record();
    CriteriaDialogInput input;
    input.criterion = CriterionFromCode(record.text(u"CRITERIO_ATUALIZACAO"))
                          .value_or(CorrectionCriterion::Law14905);
    input.filingDate = record.date(u"DATA_AJUIZAMENTO");
    input.contractStart = record.date(u"DATA_INICIO_PACTO");
    input.updateDate = record.date(u"DATA_ATUALIZACAO");
    input.reflexRule = ReflexRuleOf(record);
    try {
        const std::vector<Row> interest =
            RowStore(m_context.database).caseRows(CaseTable(u"TAB_JUROS"), m_session.caseId());
        if (!interest.empty())
            input.interestStart = interest.front().date(u"DATA_INICIO_JUROS");
    } catch (const Error& error) {
        m_prompts.showError(error.message());
        return;
    }
    CriteriaDialog dialog(m_prompts, input, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only what changed is stored (the results stay when nothing did); a case without a rule of
    // reflexes keeps none while "Como antes" stays chosen.
    if (dialog.criterion() != input.criterion || dialog.filingDate() != input.filingDate ||
        record.isNull(u"CRITERIO_ATUALIZACAO")) {
        if (!m_session.setCriteria(dialog.criterion(), dialog.filingDate()))
            return;
    }
    if (dialog.reflexRule() != input.reflexRule)
        m_session.setReflexRule(dialog.reflexRule());
}

void MainWindow::showRecord() {
    if (!m_session.hasCase())
        return;
    const Row& record = m_session.record();
    m_caseKeyLabel->setText(DisplayKey(record));
    m_calculationDateLabel->setText(DateTimeToMinuteText(record.timestamp(u"DATA_CALCULO")));
    // A text being typed stays as it is.
    const auto show = [this](QLineEdit* edit, const QString& text) {
        if (!m_typed.contains(edit))
            edit->setText(text);
    };
    show(m_claimantEdit, record.text(u"RECLAMANTE_PRINCIPAL"));
    show(m_respondentEdit, record.text(u"RECLAMADO_PRINCIPAL"));
    for (const auto& [picker, column] : {std::pair{m_updateDatePicker, u"DATA_ATUALIZACAO"},
                                         {m_contractStartPicker, u"DATA_INICIO_PACTO"},
                                         {m_contractEndPicker, u"DATA_FIM_PACTO"}}) {
        if (!m_typed.contains(picker))
            picker->setDate(record.date(column));
    }
    show(m_fixedSalaryEdit, MoneyText(record, QStringLiteral("SALARIO_FIXO")));
    const QString criterionCode = record.text(u"CRITERIO_ATUALIZACAO");
    const auto criterion = CriterionFromCode(criterionCode);
    m_criterionLabel->setText(QStringLiteral("Critério: ") +
                              (criterion
                                   ? CriterionTitle(*criterion)
                                   : QStringLiteral("\"%1\" (desconhecido)").arg(criterionCode)));
    for (CalculationItem item : ItemsInWindowOrder())
        m_itemControls[static_cast<size_t>(item)].total->setText(
            MoneyText(record, ItemInfo(item).totalColumn));
    m_totalEdit->setText(MoneyText(record, QStringLiteral("TOTAL_CALCULO")));
    m_respondentInssEdit->setText(record.isNull(u"VALOR_INSS_TOTAL")
                                      ? QString()
                                      : FormatMoney(record.money(u"VALOR_INSS_TOTAL") -
                                                    record.money(u"VALOR_INSS_RECLAMANTE")));
    m_claimantInssEdit->setText(MoneyText(record, QStringLiteral("VALOR_INSS_RECLAMANTE")));
    m_incomeTaxEdit->setText(MoneyText(record, QStringLiteral("VALOR_IR")));
    m_claimantNetEdit->setText(MoneyText(record, QStringLiteral("LIQUIDO_RECLAMANTE")));
}

void MainWindow::focusField(const QString& column) {
    if (QWidget* control = controlOf(column)) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit =
                qobject_cast<QLineEdit*>(control->focusProxy() ? control->focusProxy() : control))
            edit->selectAll();
    }
}

void MainWindow::beginCalculation(int maximum) {
    m_calculating = true;
    m_calculateButton->setEnabled(false);
    setProgressMaximum(maximum);
    setProgress(0);
    m_abortButton->hide();
    setProgressPanelVisible(true);
    setBusyCursor(true);
    setEnabled(false);
}

void MainWindow::endCalculation() {
    setBusyCursor(false);
    completeProgress();
    m_calculateButton->setEnabled(true);
    printAction->setEnabled(true);
    setProgressPanelVisible(false);
    setEnabled(true);
    m_calculating = false;
}

// --- Feedback and UpdateView

void MainWindow::showStatus(const QString& text) {
    m_statusLabel->setText(text);
}

void MainWindow::setProgressMaximum(int maximum) {
    m_gauge->setMaximum(maximum);
}

void MainWindow::setProgress(int position) {
    m_gauge->setValue(position);
}

void MainWindow::advanceProgress() {
    m_gauge->setValue(m_gauge->value() + 1);
}

void MainWindow::completeProgress() {
    m_gauge->setValue(m_gauge->maximum());
}

void MainWindow::processPendingEvents() {
    QCoreApplication::processEvents();
}

void MainWindow::setProgressPanelVisible(bool visible) {
    if (visible) {
        placeProgressPanel();
        m_progressPanel->raise();
    }
    m_progressPanel->setVisible(visible);
}

void MainWindow::setAbortButtonVisible(bool visible) {
    m_abortButton->setVisible(visible);
}

void MainWindow::setToolbarEnabled(bool enabled) {
    m_toolbar->setEnabled(enabled);
    // No command may start while a transfer runs the event loop.
    m_casePanels->setEnabled(enabled);
}

void MainWindow::setBusyCursor(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::showTablesCoverage(const QString&) {
    m_caseWindows->showTablesCoverage();
}

void MainWindow::closeCalculator() {
    m_closeRequested = true;
}

// --- The case store's windows

ProgramCaseWindows::ProgramCaseWindows(const ItemDialogContext& context,
                                       const QString& programFolder, int currentYear,
                                       MainWindow* window)
    : m_context(context)
    , m_fileDialogs(std::make_unique<PlatformCaseFileDialogs>())
    , m_window(window)
    , m_search(new CaseSearchWindow(
          context.database, context.prompts, *m_fileDialogs,
          {programFolder, [window] { return window->caseFileFolder(); }, currentYear}, window)) {
    m_search->setVersion(OwnVersion());
}

ProgramCaseWindows::~ProgramCaseWindows() = default;

CaseWindows::SearchChoice ProgramCaseWindows::search(QString& path) {
    switch (m_search->execute()) {
    case CaseSearchWindow::Choice::OpenFile:
        path = m_search->chosenPath();
        return SearchChoice::Open;
    case CaseSearchWindow::Choice::NewCase:
        return SearchChoice::New;
    case CaseSearchWindow::Choice::GaveUp:
        break;
    }
    return SearchChoice::None;
}

bool ProgramCaseWindows::newCase(CaseSession& session) {
    return CreateNewCase(session, m_context, m_window).has_value();
}

void ProgramCaseWindows::saveAs(CaseSession& session) {
    SaveCaseAs(session, m_context, *m_fileDialogs, m_window);
}

void ProgramCaseWindows::showTablesCoverage() {
    m_search->refreshTablesCoverage();
}

} // namespace quorra
