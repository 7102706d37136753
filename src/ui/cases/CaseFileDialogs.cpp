/*
 * Wraps the platform file dialog for opening and saving case files, and both dialogs share one
 * filter list. Opening starts in a folder and prefills either a file name or, when the text holds
 * "*", an extra filter built from that pattern. Saving starts in the folder of the proposed path
 * with its file name prefilled. Either call returns the first selected path, or an empty string
 * when the dialog is cancelled.
 */
#include "ui/cases/CaseFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace quorra {

namespace {

// Built once and returned by reference; callers that add a filter copy it first.
const QStringList& CaseFileFilters() {
    static const QStringList filters{QStringLiteral("Quorra (*.QRA.XML)"),
                                     QStringLiteral("Tudo (*.*)")};
    return filters;
}

// Returns an empty string both on cancel and on an accepted dialog with nothing selected.
QString ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString PlatformCaseFileDialogs::chooseFileToOpen(QWidget* parent, const QString& folder,
                                                  const QString& nameOrPattern) {
    QFileDialog dialog(parent, QStringLiteral("Abre resultados"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters = CaseFileFilters();
    // A "*" marks a pattern; a plain name is only prefilled.
    if (nameOrPattern.contains(QLatin1Char('*'))) {
        // A partly typed number lists only the files it matches, as the pattern typed into the
        // file name would; the usual filters stay one choice away.
        filters.prepend(QStringLiteral("Número procurado (%1)").arg(nameOrPattern));
    } else {
        dialog.selectFile(nameOrPattern);
    }
    dialog.setNameFilters(filters);
    return ChosenFile(dialog);
}

QString PlatformCaseFileDialogs::chooseFileToSave(QWidget* parent, const QString& proposedPath) {
    QFileDialog dialog(parent, QStringLiteral("Salvar Como"), QFileInfo(proposedPath).path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(CaseFileFilters());
    // A name typed with no suffix gets ".XML" appended, so "processo" is saved as "processo.XML".
    dialog.setDefaultSuffix(QStringLiteral("XML"));
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    return ChosenFile(dialog);
}

} // namespace quorra
