/*
 * Runs the modal search window: the user types the five parts of a case number, picks a recent
 * file or asks for a new case, and execute() turns the dialog result into a Choice. Each
 * non-spontaneous show reloads the case-file folder, the recent-files list, the table coverage and
 * the remembered search fields. The open, recent-file and new-case paths all normalize the typed
 * fields, record their choice in the program folder and end through done(). done() saves the
 * search fields on every close, whatever its cause. Write failures only show an error box, and the
 * window still closes.
 */
#include "ui/cases/CaseSearchWindow.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/reference/ReferenceLookup.h"
#include "core/store/RecentFiles.h"
#include "core/update/ProgramVersion.h"
#include "ui/cases/CaseFileDialogs.h"
#include "ui/widgets/CaseNumberEdits.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorra {

// Fails the build if the header's open result stops matching QMessageBox::Yes.
static_assert(CaseSearchWindow::kOpenResult == QMessageBox::Yes);

CaseSearchWindow::CaseSearchWindow(const Database& database, UserPrompts& prompts,
                                   CaseFileDialogs& fileDialogs, SearchWindowSettings settings,
                                   QWidget* parent)
    : QDialog(parent)
    , versionLabel(new QLabel(this))
    , coverageLabel(new QLabel(this))
    , numberEdits(new CaseNumberEdits(CaseNumberEdits::CheckDigit::Without, this))
    , numberEdit(numberEdits->number())
    , yearEdit(numberEdits->year())
    , courtEdit(numberEdits->court())
    , regionEdit(numberEdits->region())
    , sequenceEdit(numberEdits->sequence())
    , openButton(new QPushButton(QStringLiteral("&Abrir"), this))
    , newCaseButton(new QPushButton(QStringLiteral("&Novo"), this))
    , recentFilesList(new QTreeWidget(this))
    , m_database(database)
    , m_prompts(prompts)
    , m_fileDialogs(fileDialogs)
    , m_settings(std::move(settings)) {
    setWindowTitle(QStringLiteral("Pesquisa"));
    // A smaller year is raised, so a currentYear of 1999 becomes 2005.
    m_settings.currentYear = std::max(m_settings.currentYear, 2005);

    auto* number = new QGroupBox(this);
    auto* numberLayout = new QHBoxLayout(number);
    auto* numberLabel = new QLabel(QStringLiteral("&Número Único:"), number);
    numberLabel->setBuddy(numberEdit);
    numberLayout->addWidget(numberLabel);
    numberLayout->addWidget(numberEdits);
    numberLayout->addStretch();
    numberLayout->addWidget(openButton);
    numberLayout->addWidget(newCaseButton);
    newCaseButton->setToolTip(QStringLiteral("Criar um novo processo para cálculo"));
    openButton->setDefault(true);
    // Abrir stays the default button, and neither button takes over Enter when it gets focus, so
    // Enter goes to Abrir unless the recent-files filter consumes it.
    openButton->setAutoDefault(false);
    newCaseButton->setAutoDefault(false);

    recentFilesList->setColumnCount(1);
    recentFilesList->setHeaderLabels({QStringLiteral("Últimos Arquivos Abertos")});
    recentFilesList->setRootIsDecorated(false);
    recentFilesList->setSelectionBehavior(QAbstractItemView::SelectRows);
    recentFilesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recentFilesList->setUniformRowHeights(true);
    recentFilesList->setAlternatingRowColors(true);
    recentFilesList->header()->setStretchLastSection(true);
    // Lets eventFilter catch Enter on the list before the dialog presses the default button.
    recentFilesList->installEventFilter(this);

    auto* hint = new QLabel(
        QStringLiteral("Use o botão Abrir ou dê um duplo clique em um dos Últimos Arquivos."),
        this);
    hint->setObjectName(QStringLiteral("hint"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(10);
    layout->addWidget(createBanner());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(10);
    body->addWidget(number);
    body->addWidget(recentFilesList, 1);
    body->addWidget(hint);
    layout->addLayout(body, 1);
    resize(640, 460);

    setTabOrder(sequenceEdit, openButton);
    setTabOrder(openButton, newCaseButton);
    setTabOrder(newCaseButton, recentFilesList);
    // The condition is false while either button has focus.
    numberEdits->setAutoAdvance(
        openButton, [this] { return !openButton->hasFocus() && !newCaseButton->hasFocus(); });
    // Each part is normalized as soon as editing of it ends, not only when the window closes.
    for (QLineEdit* edit : numberEdits->edits())
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { normalize(edit); });
    connect(openButton, &QPushButton::clicked, this, &CaseSearchWindow::openTypedNumber);
    connect(newCaseButton, &QPushButton::clicked, this, &CaseSearchWindow::startNewCase);
    connect(recentFilesList, &QTreeWidget::itemDoubleClicked, this,
            [this](const QTreeWidgetItem* item) { openRecentFile(item); });

    setVersion(OwnVersion());
}

QWidget* CaseSearchWindow::createBanner() {
    auto* banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setStyleSheet(QStringLiteral(
        "#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e79, "
        "stop:1 #2e75b6); }"
        "#banner QLabel { color: white; }"));
    auto* title = new QLabel(QStringLiteral("Quorra"), banner);
    QFont titleFont = title->font();
    // For example, a 9 pt default font gives a 19.8 pt title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(QStringLiteral("Cálculos trabalhistas"), banner);

    auto* left = new QVBoxLayout;
    left->addWidget(title);
    left->addWidget(subtitle);
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(versionLabel, 0, Qt::AlignRight);
    right->addWidget(coverageLabel, 0, Qt::AlignRight);
    // The labels were created as children of the window, so they are moved under the banner; this
    // lets the "#banner QLabel" rule color them white.
    versionLabel->setParent(banner);
    coverageLabel->setParent(banner);

    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(left);
    layout->addStretch();
    layout->addLayout(right);
    return banner;
}

CaseSearchWindow::Choice CaseSearchWindow::execute() {
    // Esc, the close button and any other result all map to GaveUp.
    switch (exec()) {
    case kOpenResult:
        return Choice::OpenFile;
    case kNewCaseResult:
        return Choice::NewCase;
    default:
        return Choice::GaveUp;
    }
}

void CaseSearchWindow::setVersion(const ProgramVersion& version) {
    versionLabel->setText(VersionLabelText(version));
}

void CaseSearchWindow::refreshTablesCoverage() {
    try {
        // If the lookup throws, the coverage label keeps its previous text.
        coverageLabel->setText(TablesCoverageText(ReferenceLookup(m_database)));
    } catch (const Error& error) {
        m_prompts.showError(error.message());
    }
}

void CaseSearchWindow::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example restoring a minimized window, and
    // must not overwrite what the user has typed.
    if (!event->spontaneous()) {
        m_caseFileFolder = m_settings.caseFileFolder ? m_settings.caseFileFolder() : QString();
        fillRecentFiles();
        refreshTablesCoverage();
        // The fields start from the typed text, so anything LoadSearchFields leaves untouched
        // keeps its value; the number edit is never reloaded here.
        SearchFields fields = typedFields();
        LoadSearchFields(m_settings.programFolder, fields);
        yearEdit->setText(fields.year);
        courtEdit->setText(fields.court);
        regionEdit->setText(fields.region);
        sequenceEdit->setText(fields.sequence);
        numberEdit->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void CaseSearchWindow::fillRecentFiles() {
    recentFilesList->clear();
    const QStringList entries = RecentFiles(m_settings.programFolder).entries();
    // Walks the stored entries backwards, so the last stored entry is shown at the top.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        recentFilesList->addTopLevelItem(new QTreeWidgetItem({*entry}));
}

bool CaseSearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter on an entry opens it, as a double click does, instead of pressing "&Abrir".
    if (watched == recentFilesList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current item, the event falls through and the dialog handles Enter as usual.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && recentFilesList->currentItem()) {
            openRecentFile(recentFilesList->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

SearchFields CaseSearchWindow::typedFields() const {
    return {numberEdit->text(), yearEdit->text(), courtEdit->text(), regionEdit->text(),
            sequenceEdit->text()};
}

void CaseSearchWindow::normalize(QLineEdit* edit) const {
    static constexpr SearchField kFields[] = {SearchField::Numero, SearchField::Ano,
                                              SearchField::Vara, SearchField::Regional,
                                              SearchField::Sequencial};
    // The edit's position picks its field kind, so kFields must list the fields in the order
    // edits() returns them.
    const auto index = numberEdits->edits().indexOf(edit);
    const QString normalized =
        NormalizeSearchField(kFields[index], edit->text(), m_settings.currentYear);
    // An unchanged field is not rewritten.
    if (normalized != edit->text())
        edit->setText(normalized);
}

void CaseSearchWindow::normalizeAll() const {
    for (QLineEdit* edit : numberEdits->edits())
        normalize(edit);
}

// Only Error is caught; any other exception leaves the caller.
template <typename Write> void CaseSearchWindow::tryWrite(Write&& write) {
    try {
        write();
    } catch (const Error& error) {
        m_prompts.showError(error.message());
    }
}

void CaseSearchWindow::openTypedNumber() {
    normalizeAll();
    const SearchFields fields = typedFields();
    // An empty path means no file can be opened directly, and the dialog is offered instead,
    // prefilled with a name or pattern built from the fields.
    QString path = DirectOpenPath(fields, m_caseFileFolder);
    if (path.isEmpty()) {
        path =
            m_fileDialogs.chooseFileToOpen(this, m_caseFileFolder, OpenFileNameOrPattern(fields));
        // Cancelling the dialog leaves the search window open with nothing chosen.
        if (path.isEmpty())
            return;
    }
    // The path is recorded before done(), which saves the fields and ends exec().
    choose(path);
    done(kOpenResult);
}

void CaseSearchWindow::openRecentFile(const QTreeWidgetItem* item) {
    // A double click always has an item; the check covers any call without one.
    if (!item)
        return;
    choose(item->text(0));
    done(kOpenResult);
}

void CaseSearchWindow::choose(const QString& path) {
    m_chosenPath = path;
    // If recording the recent file fails, the path stays chosen and the window still closes.
    tryWrite([&] { ChooseRecentFile(m_settings.programFolder, path); });
}

void CaseSearchWindow::startNewCase() {
    normalizeAll();
    // Cleared so that chosenPath() is empty after Novo.
    m_chosenPath.clear();
    // Reads the fields after normalizeAll, so the hand-over gets the normalized text.
    tryWrite([&] { HandOverToNewCase(m_settings.programFolder, typedFields()); });
    done(kNewCaseResult);
}

// Every way of closing ends here, so the search fields are saved even on Esc.
void CaseSearchWindow::done(int result) {
    normalizeAll();
    // The save happens before QDialog::done, so it is finished by the time exec() returns.
    tryWrite([&] { SaveSearchFields(m_settings.programFolder, typedFields()); });
    QDialog::done(result);
}

} // namespace quorra
