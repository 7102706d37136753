#include "ui/settings/DefaultFolderDialog.h"

#include "base/Error.h"
#include "core/settings/CaseFolder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorra {

DefaultFolderDialog::DefaultFolderDialog(const QString& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_folderEdit(new QLineEdit(QDir::toNativeSeparators(folder))) {
    setWindowTitle(QStringLiteral("Diretório Padrão"));
    m_folderEdit->setObjectName(QStringLiteral("dirPadrao"));
    m_folderEdit->setMinimumWidth(360);

    auto* label = new QLabel(QStringLiteral("Informe o diretório:"));
    label->setBuddy(m_folderEdit);
    auto* browseButton = new QToolButton;
    browseButton->setText(QStringLiteral("..."));
    browseButton->setToolTip(QStringLiteral("Procurar"));
    connect(browseButton, &QToolButton::clicked, this, &DefaultFolderDialog::browse);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(browseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(folderRow);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DefaultFolderDialog::browse() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Diretório Padrão"), QDir::fromNativeSeparators(m_folderEdit->text()));
    if (!chosen.isEmpty())
        m_folderEdit->setText(QDir::toNativeSeparators(NormalizedFolder(chosen)));
}

void DefaultFolderDialog::accept() {
    const QString folder = NormalizedFolder(m_folderEdit->text());
    if (folder.isEmpty() || !QDir(folder).exists()) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Diretório inexistente!"));
        m_folderEdit->setFocus();
        return;
    }
    m_folder = folder;
    QDialog::accept();
}

bool ChooseDefaultDirectory(QWidget* parent, RegistrySettings& settings, QString& caseFolder) {
    DefaultFolderDialog dialog(caseFolder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    caseFolder = dialog.folder();
    try {
        SetDefaultDirectory(settings, caseFolder);
    } catch (const Error& error) {
        QMessageBox::critical(parent, dialog.windowTitle(), error.message());
    }
    return true;
}

} // namespace quorra
