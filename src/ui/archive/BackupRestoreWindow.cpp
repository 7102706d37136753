#include "ui/archive/BackupRestoreWindow.h"

#include "core/archive/BackupCommands.h"
#include "core/settings/CaseFolder.h"
#include "ui/widgets/MessageBoxPrompts.h"
#include "ui/widgets/NamedControl.h"

#include <QApplication>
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

constexpr int kBarSteps = 100;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A bar full to the fraction done of size; full when there is nothing to do.
void SetFraction(QProgressBar* bar, qint64 done, qint64 size) {
    bar->setValue(size <= 0 ? kBarSteps
                            : static_cast<int>(std::min(done, size) * kBarSteps / size));
}

// An edit with its "..." button beside it.
QHBoxLayout* WithBrowseButton(QLineEdit* edit, QWidget* owner,
                              void (BackupRestoreWindow::*browse)(), BackupRestoreWindow* window) {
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
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// Marks the window busy while an operation runs: its controls are disabled and closing waits.
class BusyScope {
public:
    explicit BusyScope(std::function<void(bool)> setBusy)
        : m_setBusy(std::move(setBusy)) {
        m_setBusy(true);
    }
    ~BusyScope() { m_setBusy(false); }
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
    , gbBackup(Named(new QGroupBox(QStringLiteral("Backup:  ")), "gbBackup"))
    , Unidade(Named(new QComboBox, "Unidade"))
    , m_folders(new QFileSystemModel(this))
    , Diretorio(Named(new QTreeView, "Diretorio"))
    , lblOrigem(Named(new QLabel, "lblOrigem"))
    , arquivos(Named(new QListWidget, "arquivos"))
    , dirDestino(Named(new QLineEdit, "dirDestino"))
    , btnBackup(Named(new QPushButton(QStringLiteral("Gerar Cópia de Segurança")), "btnBackup"))
    , gbRestau(Named(new QGroupBox(QStringLiteral("Restauração:  ")), "gbRestau"))
    , fileRestOrigem(Named(new QLineEdit, "fileRestOrigem"))
    , dirRestDestino(Named(new QLineEdit, "dirRestDestino"))
    , btnRestau(Named(new QPushButton(QStringLiteral("Restaurar")), "btnRestau"))
    , pnlStatus(Named(new QFrame, "pnlStatus"))
    , lblArquivo(Named(new QLabel, "lblArquivo"))
    , lblTotal(Named(new QLabel, "lblTotal"))
    , pbArquivo(Named(new QProgressBar, "pbArquivo"))
    , pbTotal(Named(new QProgressBar, "pbTotal")) {
    setWindowTitle(QStringLiteral("Backup/Restauração"));

    // The backup group: drive, folders and files of the origin, and the destination.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            Unidade->addItem(Native(volume.rootPath()), volume.rootPath());
    }
    connect(Unidade, &QComboBox::activated, this, &BackupRestoreWindow::chooseVolume);

    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setReadOnly(true);
    Diretorio->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        Diretorio->hideColumn(column);
    Diretorio->setHeaderHidden(true);
    Diretorio->setFixedSize(260, 200);
    // The folders load in the background: once those above the origin are there, the origin
    // is brought back into view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (m_origin.startsWith(NormalizedFolder(path)))
            revealOrigin();
    });
    connect(Diretorio->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    setOriginFolder(m_folders->filePath(current));
            });

    arquivos->setFixedSize(240, 200);
    arquivos->setSelectionMode(QAbstractItemView::NoSelection);
    arquivos->setFocusPolicy(Qt::NoFocus);
    lblOrigem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path is cut rather than widening the window; the tip shows it whole.
    lblOrigem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblOrigem->setMinimumWidth(420);

    connect(btnBackup, &QPushButton::clicked, this, &BackupRestoreWindow::btnBackupClick);
    btnBackup->setAutoDefault(false);

    auto* backupLayout = new QGridLayout(gbBackup);
    backupLayout->addWidget(LabelFor(QStringLiteral("Unidade:"), Unidade), 0, 0);
    backupLayout->addWidget(Unidade, 1, 0);
    backupLayout->addWidget(LabelFor(QStringLiteral("Diretório:"), Diretorio), 2, 0);
    backupLayout->addWidget(Diretorio, 3, 0);
    backupLayout->addWidget(new QLabel(QStringLiteral("Arquivos:")), 2, 1);
    backupLayout->addWidget(arquivos, 3, 1);
    auto* originRow = new QHBoxLayout;
    originRow->addWidget(new QLabel(QStringLiteral("Origem:")));
    originRow->addWidget(lblOrigem, 1);
    backupLayout->addLayout(originRow, 4, 0, 1, 2);
    backupLayout->addWidget(LabelFor(QStringLiteral("Destino (*):"), dirDestino), 5, 0, 1, 2);
    backupLayout->addLayout(
        WithBrowseButton(dirDestino, gbBackup, &BackupRestoreWindow::browseDestination, this), 6, 0,
        1, 2);
    backupLayout->addWidget(btnBackup, 7, 1, Qt::AlignRight);

    // The restore group.
    btnRestau->setAutoDefault(false);
    connect(btnRestau, &QPushButton::clicked, this, &BackupRestoreWindow::btnRestauClick);
    connect(fileRestOrigem, &QLineEdit::textChanged, this,
            &BackupRestoreWindow::fileRestOrigemChange);
    connect(dirRestDestino, &QLineEdit::textChanged, this,
            &BackupRestoreWindow::fileRestOrigemChange);
    auto* restoreLayout = new QGridLayout(gbRestau);
    restoreLayout->addWidget(LabelFor(QStringLiteral("Arq. Origem:"), fileRestOrigem), 0, 0);
    restoreLayout->addLayout(
        WithBrowseButton(fileRestOrigem, gbRestau, &BackupRestoreWindow::browseArchive, this), 0,
        1);
    restoreLayout->addWidget(LabelFor(QStringLiteral("Dir. Destino:"), dirRestDestino), 1, 0);
    restoreLayout->addLayout(WithBrowseButton(dirRestDestino, gbRestau,
                                              &BackupRestoreWindow::dirRestDestinoButtonClick,
                                              this),
                             1, 1);
    restoreLayout->addWidget(btnRestau, 2, 1, Qt::AlignRight);
    restoreLayout->setColumnStretch(1, 1);

    // The status panel.
    pnlStatus->setFrameShape(QFrame::StyledPanel);
    for (QProgressBar* bar : {pbArquivo, pbTotal}) {
        bar->setRange(0, kBarSteps);
        bar->setTextVisible(false);
    }
    auto* statusLayout = new QGridLayout(pnlStatus);
    statusLayout->addWidget(lblArquivo, 0, 0);
    statusLayout->addWidget(pbArquivo, 1, 0);
    statusLayout->addWidget(lblTotal, 2, 0);
    statusLayout->addWidget(pbTotal, 3, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbBackup);
    layout->addWidget(gbRestau);
    layout->addWidget(pnlStatus);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // FormCreate: the defaults come from the case-file folder.
    pnlStatus->hide();
    dirDestino->setText(Native(m_caseFileFolder + QStringLiteral("Backup/")));
    dirRestDestino->setText(Native(m_caseFileFolder));
    setOriginFolder(m_caseFileFolder);
    fileRestOrigemChange();
}

void BackupRestoreWindow::setOriginFolder(const QString& folder) {
    const QString normalized = NormalizedFolder(folder);
    if (normalized == m_origin)
        return;
    m_origin = normalized;
    lblOrigem->setText(Native(m_origin));
    lblOrigem->setToolTip(lblOrigem->text());
    showCaseFiles();

    const QString root = QStorageInfo(m_origin).rootPath();
    int volume = Unidade->findData(root);
    if (volume < 0 && !root.isEmpty()) {
        Unidade->addItem(Native(root), root);
        volume = Unidade->count() - 1;
    }
    Unidade->setCurrentIndex(volume);
    m_folders->setRootPath(root);
    Diretorio->setRootIndex(m_folders->index(root));
    const QModelIndex current = m_folders->index(m_origin);
    if (current.isValid() && Diretorio->currentIndex() != current)
        Diretorio->setCurrentIndex(current);
    revealOrigin();
}

void BackupRestoreWindow::revealOrigin() {
    const QModelIndex current = Diretorio->currentIndex();
    for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
        Diretorio->expand(above);
    Diretorio->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void BackupRestoreWindow::showCaseFiles() {
    arquivos->clear();
    arquivos->addItems(CaseFilesIn(m_origin));
}

void BackupRestoreWindow::chooseVolume(int index) {
    setOriginFolder(Unidade->itemData(index).toString());
}

void BackupRestoreWindow::reject() {
    if (!m_busy)
        QDialog::reject();
}

void BackupRestoreWindow::setBusy(bool busy) {
    m_busy = busy;
    gbBackup->setEnabled(!busy);
    gbRestau->setEnabled(!busy);
}

void BackupRestoreWindow::btnBackupClick() {
    if (arquivos->count() == 0) {
        m_prompts.showMessage(QStringLiteral("Pasta de Origem vazia!"));
        Diretorio->setFocus();
        return;
    }
    if (dirDestino->text().trimmed().isEmpty()) {
        m_prompts.showMessage(QStringLiteral("Pasta de Destino vazia!"));
        dirDestino->setFocus();
        return;
    }
    const BusyScope busy([this](bool on) { setBusy(on); });
    Backup(m_origin, QDir::fromNativeSeparators(dirDestino->text().trimmed()), m_now(), m_prompts,
           *this);
}

void BackupRestoreWindow::btnRestauClick() {
    btnRestau->setEnabled(false);
    bool restored = false;
    {
        const BusyScope busy([this](bool on) { setBusy(on); });
        restored = Restaurar(QDir::fromNativeSeparators(fileRestOrigem->text().trimmed()),
                             QDir::fromNativeSeparators(dirRestDestino->text().trimmed()),
                             m_prompts, *this);
    }
    // Files restored into the origin folder belong in its list.
    showCaseFiles();
    // After a success the button waits for a change of the fields.
    if (!restored)
        fileRestOrigemChange();
}

void BackupRestoreWindow::fileRestOrigemChange() {
    btnRestau->setEnabled(!fileRestOrigem->text().isEmpty() && !dirRestDestino->text().isEmpty());
}

void BackupRestoreWindow::browseDestination() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Destino"), QDir::fromNativeSeparators(dirDestino->text()));
    if (!chosen.isEmpty())
        dirDestino->setText(Native(NormalizedFolder(chosen)));
}

void BackupRestoreWindow::browseArchive() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Arq. Origem"), m_caseFileFolder + QStringLiteral("Backup/"),
        QStringLiteral("Arquivos zip (*.zip *.Zip *.ZIP);;Todos os arquivos (*)"));
    if (!chosen.isEmpty())
        fileRestOrigem->setText(Native(chosen));
}

void BackupRestoreWindow::dirRestDestinoButtonClick() {
    const QString typed = dirRestDestino->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Dir. Destino"),
        typed.isEmpty() ? m_caseFileFolder : QDir::fromNativeSeparators(typed));
    if (!chosen.isEmpty())
        dirRestDestino->setText(Native(NormalizedFolder(chosen)));
}

// --- The progress display

void BackupRestoreWindow::showProgress() {
    if (pnlStatus->isHidden()) {
        pnlStatus->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::processEvents();
}

void BackupRestoreWindow::totalFiles(int count) {
    lblTotal->setText(QStringLiteral("%1 arquivos").arg(count));
    showProgress();
}

void BackupRestoreWindow::totalSize(qint64 bytes) {
    lblTotal->setText(QStringLiteral("Total: %1 Kb").arg(bytes / 1024));
    pbTotal->setValue(0);
    m_totalSize = bytes;
    m_totalBytes = 0;
    showProgress();
}

void BackupRestoreWindow::newItem(const QString& name, qint64 size) {
    lblArquivo->setText(name);
    pbArquivo->setValue(0);
    m_fileSize = size;
    m_fileBytes = 0;
    showProgress();
}

void BackupRestoreWindow::bytesProcessed(qint64 bytes) {
    m_fileBytes += bytes;
    m_totalBytes += bytes;
    SetFraction(pbArquivo, m_fileBytes, m_fileSize);
    SetFraction(pbTotal, m_totalBytes, m_totalSize);
    showProgress();
}

void BackupRestoreWindow::endOfItems() {
    lblArquivo->clear();
    lblTotal->clear();
    pbArquivo->setValue(0);
    pbTotal->setValue(0);
    showProgress();
}

void BackupRestoreWindow::finished() {
    if (pnlStatus->isHidden())
        return;
    pnlStatus->hide();
    QApplication::restoreOverrideCursor();
}

void ShowBackupRestore(const QString& caseFileFolder, QWidget* parent) {
    MessageBoxPrompts prompts;
    BackupRestoreWindow window(caseFileFolder, prompts, parent);
    window.exec();
}

} // namespace quorra
