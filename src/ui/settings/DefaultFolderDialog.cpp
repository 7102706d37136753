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
    , dirPadrao(new QLineEdit(QDir::toNativeSeparators(folder))) {
    setWindowTitle(QStringLiteral("Diretório Padrão"));
    dirPadrao->setObjectName(QStringLiteral("dirPadrao"));
    dirPadrao->setMinimumWidth(360);

    auto* label = new QLabel(QStringLiteral("Informe o diretório:"));
    label->setBuddy(dirPadrao);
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
    folderRow->addWidget(dirPadrao, 1);
    folderRow->addWidget(browseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(folderRow);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DefaultFolderDialog::browse() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Diretório Padrão"), QDir::fromNativeSeparators(dirPadrao->text()));
    if (!chosen.isEmpty())
        dirPadrao->setText(QDir::toNativeSeparators(NormalizedFolder(chosen)));
}

void DefaultFolderDialog::accept() {
    const QString folder = NormalizedFolder(dirPadrao->text());
    if (folder.isEmpty() || !QDir(folder).exists()) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Diretório inexistente!"));
        dirPadrao->setFocus();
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
