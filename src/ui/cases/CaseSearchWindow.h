#pragma once

#include "core/store/CaseSearch.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorra {

class CaseFileDialogs;
class CaseNumberEdits;
class Database;
class UserPrompts;
struct ProgramVersion;

struct SearchWindowSettings {
    QString programFolder; // ends with "/"
    // The case-file folder (ending with "/"), asked again at every show, since the user may
    // change it while the program runs.
    std::function<QString()> caseFileFolder;
    // The year two-digit years are expanded against (raised to 2005 when smaller).
    int currentYear = QDate::currentDate().year();
};

// The search window ("Pesquisa"): the user types the unified case number or part of it, picks a
// recent case file, or asks for a new case. The main window creates it once and calls execute()
// for every "Abrir":
//
//     switch (search.execute()) {
//     case CaseSearchWindow::Choice::OpenFile: /* import search.chosenPath() when not empty */
//     case CaseSearchWindow::Choice::NewCase:  /* act as "Novo" */
//     case CaseSearchWindow::Choice::GaveUp:   /* no case is shown */
//     }
//
// Every show reloads the recent-files list, the case-file folder, the table coverage and the
// remembered search fields ("Pesquisa.txt"), so the window never writes an older list back.
// Closing it, however it happens, writes "Pesquisa.txt"; the window is hidden, not destroyed.
class CaseSearchWindow : public QDialog {
    Q_OBJECT
public:
    enum class Choice {
        OpenFile, // "&Abrir" or a double click: open chosenPath()
        NewCase,  // "&Novo": "NovoProcesso.txt" holds the typed fields
        GaveUp,   // the window was closed otherwise
    };
    // The modal results behind the choices: Yes for "&Abrir", OK for "&Novo".
    static constexpr int kOpenResult = 0x00004000; // QMessageBox::Yes
    static constexpr int kNewCaseResult = QDialog::Accepted;

    CaseSearchWindow(const Database& database, UserPrompts& prompts, CaseFileDialogs& fileDialogs,
                     SearchWindowSettings settings, QWidget* parent = nullptr);

    // Shows the window modally and tells how it was closed.
    Choice execute();
    // The case file picked by the last "&Abrir" or double click; cleared by "&Novo".
    QString chosenPath() const { return m_chosenPath; }

    // "Versão: 1.0.5.3".
    void setVersion(const ProgramVersion& version);
    // Rereads how far the INSS band table reaches (after a table update).
    void refreshTablesCoverage();

    void done(int result) override;

    QLabel* versionLabel;
    QLabel* coverageLabel;
    CaseNumberEdits* numberEdits;
    QLineEdit* numberEdit;
    QLineEdit* yearEdit;
    QLineEdit* courtEdit;
    QLineEdit* regionEdit;
    QLineEdit* sequenceEdit;
    QPushButton* openButton;
    QPushButton* newCaseButton;
    QTreeWidget* recentFilesList;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createBanner();
    void openTypedNumber();
    void startNewCase();
    void openRecentFile(const QTreeWidgetItem* item);
    void choose(const QString& path);
    void fillRecentFiles();
    SearchFields typedFields() const;
    void normalize(QLineEdit* edit) const;
    void normalizeAll() const;
    // Runs a write to the program folder; its failure goes to the error box and the window goes
    // on, since no case depends on these files.
    template <typename Write> void tryWrite(Write&& write);

    const Database& m_database;
    UserPrompts& m_prompts;
    CaseFileDialogs& m_fileDialogs;
    SearchWindowSettings m_settings;
    QString m_caseFileFolder;
    QString m_chosenPath;
};

} // namespace quorra
