#pragma once

#include <QString>

class QWidget;

namespace quorra {

// The file dialogs of the case files, behind an interface so that tests answer them without
// opening a dialog.
class CaseFileDialogs {
public:
    virtual ~CaseFileDialogs() = default;
    // The open dialog of the search window ("Abre resultados"), starting in folder with the case
    // file name or the pattern ("*.2005.001.*.*.QRA.XML") filled in. Empty when cancelled.
    virtual QString chooseFileToOpen(QWidget* parent, const QString& folder,
                                     const QString& nameOrPattern) = 0;
    // The save dialog of "Salvar Como", proposing a path. Empty when cancelled.
    virtual QString chooseFileToSave(QWidget* parent, const QString& proposedPath) = 0;
};

// The dialogs of the platform, with the filters "Quorra (*.QRA.XML)" and "Tudo (*.*)". Only an
// existing file can be opened and a file can only be saved into an existing folder.
class PlatformCaseFileDialogs final : public CaseFileDialogs {
public:
    QString chooseFileToOpen(QWidget* parent, const QString& folder,
                             const QString& nameOrPattern) override;
    QString chooseFileToSave(QWidget* parent, const QString& proposedPath) override;
};

} // namespace quorra
