/*
 * Dialog that backs up the case files of a chosen origin folder into a destination folder, and
 * restores them from a zip archive. setOriginFolder is the one place that changes m_origin, and it
 * keeps the drive box, folder tree, path label and file list in step wherever the change came
 * from. Backup and Restaurar run synchronously with this window as their progress receiver. The
 * progress methods show the status panel and pump events, while BusyScope disables both groups and
 * makes reject() do nothing. finished() undoes the panel and cursor set by the first progress
 * call.
 */
#include "ui/archive/BackupRestoreWindow.h"

#include "core/archive/BackupCommands.h"
#include "core/settings/CaseFolder.h"
#include "ui/widgets/MessageBoxPrompts.h"
#include "ui/widgets/NamedControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace quorra {

namespace {

// Both bars run from 0 to this value.
constexpr int kBarSteps = 100;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A bar full to the fraction done of size; full when there is nothing to do.
void SetFraction(QProgressBar* bar, qint64 done, qint64 size) {
    // Clamped to size so extra bytes never pass full. For example, 300 of 1200 bytes gives 300 *
    // 100 / 1200 = 25. The product is taken in qint64 before dividing.
    bar->setValue(size <= 0 ? kBarSteps
                            : static_cast<int>(std::min(done, size) * kBarSteps / size));
}

// An edit with its "..." button beside it.
QHBoxLayout* WithBrowseButton(QLineEdit* edit, QWidget* owner,
                              void (BackupRestoreWindow::*browse)(), BackupRestoreWindow* window) {
    // The button belongs to the group. The row layout has no parent until the caller adds it to a
    // grid.
    auto* button = new QToolButton(owner);
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Procurar"));
    QObject::connect(button, &QToolButton::clicked, window, browse);
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

// A label for a control.
QLabel* LabelFor(const QString& text, QWidget* control) {
    // The buddy is the control that a mnemonic in the label's text would focus.
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// Marks the window busy while an operation runs: its controls are disabled and closing waits.
class BusyScope {
public:
    // Calls setBusy(true) when built and setBusy(false) when destroyed, so the window is released
    // even when the operation throws.
    explicit BusyScope(std::function<void(bool)> setBusy)
        : m_setBusy(std::move(setBusy)) {
        m_setBusy(true);
    }
    ~BusyScope() { m_setBusy(false); }
    // Not copyable, so setBusy(false) runs exactly once.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::function<void(bool)> m_setBusy;
};

} // namespace

BackupRestoreWindow::BackupRestoreWindow(const QString& caseFileFolder, UserPrompts& prompts,
                                         QWidget* parent, std::function<QDateTime()> now)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_prompts(prompts)
    , m_now(std::move(now))
    , m_caseFileFolder(NormalizedFolder(caseFileFolder))
    , m_backupGroup(Named(new QGroupBox(QStringLiteral("Backup:  ")), "gbBackup"))
    , m_driveBox(Named(new QComboBox, "Unidade"))
    , m_folders(new QFileSystemModel(this))
    , m_folderTree(Named(new QTreeView, "Diretorio"))
    , m_originLabel(Named(new QLabel, "lblOrigem"))
    , m_caseFileList(Named(new QListWidget, "arquivos"))
    , m_destinationEdit(Named(new QLineEdit, "dirDestino"))
    , m_versionsCheck(Named(new QCheckBox(QStringLiteral("Incluir as &versões anteriores dos "
                                                         "cálculos")),
                            "chkVersoes"))
    , m_backupButton(
          Named(new QPushButton(QStringLiteral("Gerar Cópia de Segurança")), "btnBackup"))
    , m_restoreGroup(Named(new QGroupBox(QStringLiteral("Restauração:  ")), "gbRestau"))
    , m_archiveEdit(Named(new QLineEdit, "fileRestOrigem"))
    , m_restoreFolderEdit(Named(new QLineEdit, "dirRestDestino"))
    , m_restoreButton(Named(new QPushButton(QStringLiteral("Restaurar")), "btnRestau"))
    , m_statusPanel(Named(new QFrame, "pnlStatus"))
    , m_fileLabel(Named(new QLabel, "lblArquivo"))
    , m_totalLabel(Named(new QLabel, "lblTotal"))
    , m_fileBar(Named(new QProgressBar, "pbArquivo"))
    , m_totalBar(Named(new QProgressBar, "pbTotal")) {
    setWindowTitle(QStringLiteral("Backup/Restauração"));

    // The backup group: drive, folders and files of the origin, and the destination.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Lists only ready volumes whose root is a folder. The item text is the native path, and
        // the item data is the root in Qt's form, which setOriginFolder looks up.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            m_driveBox->addItem(Native(volume.rootPath()), volume.rootPath());
    }
    // activated fires only for a user's choice. The setCurrentIndex call in setOriginFolder does
    // not come back here.
    connect(m_driveBox, &QComboBox::activated, this, &BackupRestoreWindow::chooseVolume);

    // Shows folders only, without . and .., and is read-only so the tree cannot rename or delete
    // them.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setReadOnly(true);
    m_folderTree->setModel(m_folders);
    // Only the name column stays visible.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setFixedSize(260, 200);
    // The folders load in the background: once those above the origin are there, the origin
    // is brought back into view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        // Prefix test on normalized paths. Loading "C:/" or "C:/calc/" while the origin is
        // "C:/calc/cases/" brings the origin back into view.
        if (m_origin.startsWith(NormalizedFolder(path)))
            revealOrigin();
    });
    // Choosing a folder in the tree makes it the origin. setOriginFolder returns early for the
    // same folder, which stops its own setCurrentIndex from looping back here.
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    setOriginFolder(m_folders->filePath(current));
            });

    m_caseFileList->setFixedSize(240, 200);
    // The file list only shows what a backup would take.
    m_caseFileList->setSelectionMode(QAbstractItemView::NoSelection);
    m_caseFileList->setFocusPolicy(Qt::NoFocus);
    m_originLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path is cut rather than widening the window; the tip shows it whole.
    m_originLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Keeps the label readable despite the Ignored horizontal policy.
    m_originLabel->setMinimumWidth(420);

    connect(m_backupButton, &QPushButton::clicked, this, &BackupRestoreWindow::backUp);
    // Not auto-default, so Return in an edit does not start a backup.
    m_backupButton->setAutoDefault(false);

    auto* backupLayout = new QGridLayout(m_backupGroup);
    backupLayout->addWidget(LabelFor(QStringLiteral("Unidade:"), m_driveBox), 0, 0);
    backupLayout->addWidget(m_driveBox, 1, 0);
    backupLayout->addWidget(LabelFor(QStringLiteral("Diretório:"), m_folderTree), 2, 0);
    backupLayout->addWidget(m_folderTree, 3, 0);
    backupLayout->addWidget(new QLabel(QStringLiteral("Arquivos:")), 2, 1);
    backupLayout->addWidget(m_caseFileList, 3, 1);
    auto* originRow = new QHBoxLayout;
    originRow->addWidget(new QLabel(QStringLiteral("Origem:")));
    originRow->addWidget(m_originLabel, 1);
    backupLayout->addLayout(originRow, 4, 0, 1, 2);
    backupLayout->addWidget(LabelFor(QStringLiteral("Destino (*):"), m_destinationEdit), 5, 0, 1,
                            2);
    backupLayout->addLayout(WithBrowseButton(m_destinationEdit, m_backupGroup,
                                             &BackupRestoreWindow::browseDestination, this),
                            6, 0, 1, 2);
    // Off by default: the history of every case can be many times the size of the cases.
    backupLayout->addWidget(m_versionsCheck, 7, 0);
    backupLayout->addWidget(m_backupButton, 7, 1, Qt::AlignRight);

    // The restore group.
    m_restoreButton->setAutoDefault(false);
    connect(m_restoreButton, &QPushButton::clicked, this, &BackupRestoreWindow::restore);
    // Each change of either field recomputes whether Restore can be pressed.
    connect(m_archiveEdit, &QLineEdit::textChanged, this, &BackupRestoreWindow::enableRestore);
    connect(m_restoreFolderEdit, &QLineEdit::textChanged, this,
            &BackupRestoreWindow::enableRestore);
    auto* restoreLayout = new QGridLayout(m_restoreGroup);
    restoreLayout->addWidget(LabelFor(QStringLiteral("Arq. Origem:"), m_archiveEdit), 0, 0);
    restoreLayout->addLayout(
        WithBrowseButton(m_archiveEdit, m_restoreGroup, &BackupRestoreWindow::browseArchive, this),
        0, 1);
    restoreLayout->addWidget(LabelFor(QStringLiteral("Dir. Destino:"), m_restoreFolderEdit), 1, 0);
    restoreLayout->addLayout(WithBrowseButton(m_restoreFolderEdit, m_restoreGroup,
                                              &BackupRestoreWindow::browseRestoreFolder, this),
                             1, 1);
    restoreLayout->addWidget(m_restoreButton, 2, 1, Qt::AlignRight);
    // The edit column takes the extra width.
    restoreLayout->setColumnStretch(1, 1);

    // The status panel.
    m_statusPanel->setFrameShape(QFrame::StyledPanel);
    for (QProgressBar* bar : {m_fileBar, m_totalBar}) {
        bar->setRange(0, kBarSteps);
        bar->setTextVisible(false);
    }
    auto* statusLayout = new QGridLayout(m_statusPanel);
    statusLayout->addWidget(m_fileLabel, 0, 0);
    statusLayout->addWidget(m_fileBar, 1, 0);
    statusLayout->addWidget(m_totalLabel, 2, 0);
    statusLayout->addWidget(m_totalBar, 3, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_backupGroup);
    layout->addWidget(m_restoreGroup);
    layout->addWidget(m_statusPanel);
    // The window follows its contents, so showing the status panel grows it and hiding the panel
    // shrinks it again.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The defaults come from the case-file folder.
    m_statusPanel->hide();
    m_destinationEdit->setText(Native(m_caseFileFolder + QStringLiteral("Backup/")));
    m_restoreFolderEdit->setText(Native(m_caseFileFolder));
    // Passing the normalized folder through setOriginFolder fills the tree, the drive box and the
    // file list in one way for every source.
    setOriginFolder(m_caseFileFolder);
    enableRestore();
}

void BackupRestoreWindow::setOriginFolder(const QString& folder) {
    const QString normalized = NormalizedFolder(folder);
    // This early return stops the tree's currentChanged and this method from calling each other
    // without end.
    if (normalized == m_origin)
        return;
    m_origin = normalized;
    m_originLabel->setText(Native(m_origin));
    m_originLabel->setToolTip(m_originLabel->text());
    showCaseFiles();

    // The drive is found by the origin's root. A root not listed at startup is added so the box
    // can show it. An empty root leaves index -1, with no drive shown.
    const QString root = QStorageInfo(m_origin).rootPath();
    int volume = m_driveBox->findData(root);
    if (volume < 0 && !root.isEmpty()) {
        m_driveBox->addItem(Native(root), root);
        volume = m_driveBox->count() - 1;
    }
    m_driveBox->setCurrentIndex(volume);
    // The model starts loading this volume in the background, and directoryLoaded later reveals
    // the origin as its parents arrive.
    m_folders->setRootPath(root);
    m_folderTree->setRootIndex(m_folders->index(root));
    const QModelIndex current = m_folders->index(m_origin);
    // Moves the tree only when the model has an index for the origin and the tree is not already
    // on it, so no needless currentChanged is emitted.
    if (current.isValid() && m_folderTree->currentIndex() != current)
        m_folderTree->setCurrentIndex(current);
    // Called even when the tree did not move, so the current folder stays in view after the root
    // changes.
    revealOrigin();
}

void BackupRestoreWindow::revealOrigin() {
    // Expands every ancestor of the current index and then centres it. With no current index
    // neither the loop nor the scroll does anything.
    const QModelIndex current = m_folderTree->currentIndex();
    for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
        m_folderTree->expand(above);
    m_folderTree->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void BackupRestoreWindow::showCaseFiles() {
    m_caseFileList->clear();
    // The list's count is what backUp checks before it starts.
    m_caseFileList->addItems(CaseFilesIn(m_origin));
}

void BackupRestoreWindow::chooseVolume(int index) {
    // Choosing a drive makes its root the origin.
    setOriginFolder(m_driveBox->itemData(index).toString());
}

// Escape and the close button both end here, so the dialog stays open while an operation runs.
void BackupRestoreWindow::reject() {
    if (!m_busy)
        QDialog::reject();
}

void BackupRestoreWindow::setBusy(bool busy) {
    m_busy = busy;
    // Only the groups are disabled, so the status panel keeps updating.
    m_backupGroup->setEnabled(!busy);
    m_restoreGroup->setEnabled(!busy);
}

void BackupRestoreWindow::backUp() {
    // The origin is checked before the destination, and focus goes to the control that is missing
    // a value.
    if (m_caseFileList->count() == 0) {
        m_prompts.showMessage(QStringLiteral("Pasta de Origem vazia!"));
        m_folderTree->setFocus();
        return;
    }
    if (m_destinationEdit->text().trimmed().isEmpty()) {
        m_prompts.showMessage(QStringLiteral("Pasta de Destino vazia!"));
        m_destinationEdit->setFocus();
        return;
    }
    // Held for the whole of Backup. The destination is trimmed and turned back from native
    // separators, and the checkbox decides whether earlier versions are included.
    const BusyScope busy([this](bool on) { setBusy(on); });
    Backup(m_origin, QDir::fromNativeSeparators(m_destinationEdit->text().trimmed()), m_now(),
           m_prompts, *this, m_versionsCheck->isChecked());
}

void BackupRestoreWindow::restore() {
    // Disabled at once. It stays disabled after a restore that returned true.
    m_restoreButton->setEnabled(false);
    bool restored = false;
    {
        // The block ends the BusyScope, so the groups are enabled again before the list is
        // refreshed.
        const BusyScope busy([this](bool on) { setBusy(on); });
        restored = Restaurar(QDir::fromNativeSeparators(m_archiveEdit->text().trimmed()),
                             QDir::fromNativeSeparators(m_restoreFolderEdit->text().trimmed()),
                             m_prompts, *this);
    }
    // Files restored into the origin folder belong in its list.
    showCaseFiles();
    // After a success the button waits for a change of the fields.
    if (!restored)
        enableRestore();
}

void BackupRestoreWindow::enableRestore() {
    // Checks only that both fields have text, not that the paths exist. A field holding only
    // spaces counts as filled.
    m_restoreButton->setEnabled(!m_archiveEdit->text().isEmpty() &&
                                !m_restoreFolderEdit->text().isEmpty());
}

void BackupRestoreWindow::browseDestination() {
    // Starts in the typed destination. A cancelled dialog returns an empty string and leaves the
    // field as it was.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Destino"), QDir::fromNativeSeparators(m_destinationEdit->text()));
    if (!chosen.isEmpty())
        m_destinationEdit->setText(Native(NormalizedFolder(chosen)));
}

void BackupRestoreWindow::browseArchive() {
    // Starts in the Backup subfolder of the case-file folder. The filter spells out three cases of
    // .zip.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Arq. Origem"), m_caseFileFolder + QStringLiteral("Backup/"),
        QStringLiteral("Arquivos zip (*.zip *.Zip *.ZIP);;Todos os arquivos (*)"));
    if (!chosen.isEmpty())
        m_archiveEdit->setText(Native(chosen));
}

void BackupRestoreWindow::browseRestoreFolder() {
    // An empty field starts the dialog in the case-file folder.
    const QString typed = m_restoreFolderEdit->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Dir. Destino"),
        typed.isEmpty() ? m_caseFileFolder : QDir::fromNativeSeparators(typed));
    if (!chosen.isEmpty())
        m_restoreFolderEdit->setText(Native(NormalizedFolder(chosen)));
}

// --- The progress display

void BackupRestoreWindow::showProgress() {
    // The first progress call shows the panel and sets the wait cursor once, and finished() undoes
    // both. processEvents keeps the window painting and answering during the operation, which is
    // why reject() checks m_busy.
    if (m_statusPanel->isHidden()) {
        m_statusPanel->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::processEvents();
}

void BackupRestoreWindow::totalFiles(int count) {
    // Only the count is shown; the bars are left as they are.
    m_totalLabel->setText(QStringLiteral("%1 arquivos").arg(count));
    showProgress();
}

// A new total resets the running byte count. For example, 2 500 000 bytes shows "Total: 2441 Kb".
void BackupRestoreWindow::totalSize(qint64 bytes) {
    m_totalLabel->setText(QStringLiteral("Total: %1 Kb").arg(bytes / 1024));
    m_totalBar->setValue(0);
    m_totalSize = bytes;
    m_totalBytes = 0;
    showProgress();
}

// A new item resets the file bar and its count; the total carries on.
void BackupRestoreWindow::newItem(const QString& name, qint64 size) {
    m_fileLabel->setText(name);
    m_fileBar->setValue(0);
    m_fileSize = size;
    m_fileBytes = 0;
    showProgress();
}

// bytes is the amount since the last call and is added to both counts. After 1024 of a 4096-byte
// file the file bar shows 25.
void BackupRestoreWindow::bytesProcessed(qint64 bytes) {
    m_fileBytes += bytes;
    m_totalBytes += bytes;
    SetFraction(m_fileBar, m_fileBytes, m_fileSize);
    SetFraction(m_totalBar, m_totalBytes, m_totalSize);
    showProgress();
}

// Clears both labels and bars but leaves the panel shown until finished().
void BackupRestoreWindow::endOfItems() {
    m_fileLabel->clear();
    m_totalLabel->clear();
    m_fileBar->setValue(0);
    m_totalBar->setValue(0);
    showProgress();
}

void BackupRestoreWindow::finished() {
    // Does nothing when the panel never appeared, so the override cursor is restored only if it
    // was set.
    if (m_statusPanel->isHidden())
        return;
    m_statusPanel->hide();
    QApplication::restoreOverrideCursor();
}

// Runs the dialog modally with message-box prompts that live as long as the window.
void ShowBackupRestore(const QString& caseFileFolder, QWidget* parent) {
    MessageBoxPrompts prompts;
    BackupRestoreWindow window(caseFileFolder, prompts, parent);
    window.exec();
}

} // namespace quorra
