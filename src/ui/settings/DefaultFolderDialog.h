#pragma once

#include <QDialog>

class QLineEdit;

namespace quorra {

class RegistrySettings;

// "Diretório Padrão": the folder of the case files and their backups. OK accepts only a folder
// that exists ("Diretório inexistente!" otherwise) and returns it normalised.
class DefaultFolderDialog : public QDialog {
    Q_OBJECT

public:
    explicit DefaultFolderDialog(const QString& folder, QWidget* parent = nullptr);

    // The chosen folder, ending with "/"; valid after OK.
    const QString& folder() const { return m_folder; }

    void accept() override;

private:
    void browse();

    QLineEdit* m_folderEdit;
    QString m_folder;
};

// The directory button of the main window: asks for the folder starting from caseFolder and, on
// OK, makes it the default directory (SetDefaultDirectory) and the new caseFolder. False when
// the user cancelled.
bool ChooseDefaultDirectory(QWidget* parent, RegistrySettings& settings, QString& caseFolder);

} // namespace quorra
