#pragma once

#include "core/archive/CaseArchive.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;
class QWidget;

namespace quorra {

class UserPrompts;

// "Backup/Restauração": archives the case files of a folder into a dated zip archive and
// extracts such an archive into a folder. The status panel shows the progress of both and is
// hidden (the window shrinks) while nothing runs.
class BackupRestoreWindow : public QDialog, public ArchiveProgress {
    Q_OBJECT

public:
    // caseFileFolder ends with "/"; now gives the time that names the archive.
    BackupRestoreWindow(const QString& caseFileFolder, UserPrompts& prompts,
                        QWidget* parent = nullptr,
                        std::function<QDateTime()> now = &QDateTime::currentDateTime);

    // The origin folder of the backup, as the folder list shows it.
    QString originFolder() const { return m_origin; }
    void setOriginFolder(const QString& folder);

    // Closing waits for a backup or restore that is running.
    void reject() override;

    // The progress display: the panel shows at the first event and hides when the operation is
    // over.
    void totalFiles(int count) override;
    void totalSize(qint64 bytes) override;
    void newItem(const QString& name, qint64 size) override;
    void bytesProcessed(qint64 bytes) override;
    void endOfItems() override;
    void finished() override;

private:
    void backUp();
    void restore();
    void enableRestore();
    void browseDestination();
    void browseArchive();
    void browseRestoreFolder();
    void chooseVolume(int index);
    void showCaseFiles();
    // Opens the folders above the origin in the folder list and scrolls to it.
    void revealOrigin();
    void setBusy(bool busy);

    void showProgress();

    UserPrompts& m_prompts;
    std::function<QDateTime()> m_now;
    QString m_caseFileFolder;
    QString m_origin;
    bool m_busy = false;

    QGroupBox* m_backupGroup;
    QComboBox* m_driveBox;
    QFileSystemModel* m_folders;
    QTreeView* m_folderTree;
    QLabel* m_originLabel;
    QListWidget* m_caseFileList;
    QLineEdit* m_destinationEdit;
    QCheckBox* m_versionsCheck;
    QPushButton* m_backupButton;
    QGroupBox* m_restoreGroup;
    QLineEdit* m_archiveEdit;
    QLineEdit* m_restoreFolderEdit;
    QPushButton* m_restoreButton;
    QFrame* m_statusPanel;
    QLabel* m_fileLabel;
    QLabel* m_totalLabel;
    QProgressBar* m_fileBar;
    QProgressBar* m_totalBar;

    qint64 m_fileSize = 0;
    qint64 m_fileBytes = 0;
    qint64 m_totalSize = 0;
    qint64 m_totalBytes = 0;
};

// The toolbar button "Backup" of the main window: the window, modal, over the case-file folder
// (ending with "/").
void ShowBackupRestore(const QString& caseFileFolder, QWidget* parent);

} // namespace quorra
