#pragma once

#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/settings/ProgramSettings.h"
#include "core/store/CaseRecordStore.h"
#include "core/update/UpdateCheck.h"
#include "ui/dialogs/ItemDialogContext.h"

#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace quorra {

class CaseEngine;
class CaseFileDialogs;
class Clock;
class DatePicker;
class Database;
class ItemDialogFactory;
class PieGauge;
class ProcessLauncher;
class CaseSearchWindow;
class MainWindow;
class RegistrySettings;
class UserPrompts;

// The windows of the case store that the toolbar opens: the case search window, "Novo Processo"
// and "Salvar Como". The program gives its own windows; tests give fakes.
class CaseWindows {
public:
    enum class SearchChoice { Open, New, None };

    virtual ~CaseWindows() = default;
    // The search window: Open with the file chosen in path (empty when none), New for "&Novo",
    // None when it was left in any other way.
    virtual SearchChoice search(QString& path) = 0;
    // "Novo Processo" over the session's new-case form: true when the case it stored is shown.
    virtual bool newCase(CaseSession& session) = 0;
    // "Salvar Como" with its save dialog.
    virtual void saveAs(CaseSession& session) = 0;
    // The tables were updated: the search window shows how far they reach.
    virtual void showTablesCoverage() {}
};

// The program's windows: the search window, created once and reused, "Novo Processo", "Salvar
// Como" and the platform's file dialogs, all over the main window.
class ProgramCaseWindows : public CaseWindows {
public:
    ProgramCaseWindows(const ItemDialogContext& context, const QString& programFolder,
                       int currentYear, MainWindow* window);
    ~ProgramCaseWindows() override;

    SearchChoice search(QString& path) override;
    bool newCase(CaseSession& session) override;
    void saveAs(CaseSession& session) override;
    void showTablesCoverage() override;

private:
    ItemDialogContext m_context;
    std::unique_ptr<CaseFileDialogs> m_fileDialogs;
    MainWindow* m_window;
    CaseSearchWindow* m_search; // a child of the window
};

// What the main window works with. The references outlive it; the item dialogs and the case
// store's windows are made for it, with the window as their parent.
struct MainWindowEnvironment {
    Database& database; // its case tables created already
    CaseEngine& engine;
    UserPrompts& prompts;
    RegistrySettings& settings; // loaded
    std::function<std::unique_ptr<ItemDialogFactory>(QWidget* window)> itemDialogs;
    std::function<std::unique_ptr<CaseWindows>(MainWindow* window)> caseWindows;
    const Clock& clock;
    ProcessLauncher& launcher;
    QString programFolder;    // ends with "/"
    QString executableFolder; // where pontis lies; ends with "/"
    // The key the update check verifies the release manifest with: the build's own.
    QByteArray releasePublicKey = BuiltInReleasePublicKey();
};

// The main window "Quorra": the toolbar, the case shown with its dates and salary, the sixteen
// calculation items, the summary and "&Calcular ". It is a view over the case session, which
// holds every rule; the window forwards the user's events to it and shows what it is told. It
// also shows the update check's progress.
class MainWindow : public QMainWindow, public CaseView, public UpdateView {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowEnvironment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    CaseSession& session() { return m_session; }
    const QString& caseFileFolder() const { return m_session.caseFileFolder(); }

    // The toolbar, left to right. The windows of other units connect to the triggered signal of
    // printAction, emailAction, backupAction and the four consultation buttons.
    QAction* newCaseAction;
    QAction* openCaseAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* versionsAction;
    QAction* caseFileFolderAction;
    QAction* emailAction;
    QAction* connectionAction;
    QAction* updateAction;
    QAction* indicesAction;
    QAction* inssBandsAction;
    QAction* incomeTaxBandsAction;
    QAction* minimumWagesAction;
    QAction* monthlySeriesAction;
    QAction* untickAllAction;
    QAction* printAction;
    QAction* compareAction;
    QAction* backupAction;
    QAction* quitAction;

    // The update check of the toolbar button (manual) and of the first activation (automatic).
    // False when the calculator is closing (pontis was started, or the window was closed).
    bool runUpdateCheck(UpdateCheck::Mode mode);
    // Another copy of the program was started.
    void bringToFront();
    // Opens a case file named outside the window (the program's argument, a file opened from
    // the desktop): at once when the window is free, else once the modal window or the work
    // under way has ended. What is typed in the case shown is posted first.
    void openCaseFile(const QString& path);
    // Later starts of the program cannot reach this one (its channel could not be opened): a
    // lasting note in the status bar, with the reason in its tooltip.
    void showUnreachable(const QString& reason);

    // CaseView and UpdateView.
    void showStatus(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgress(int position) override;
    void advanceProgress() override;
    void completeProgress() override;
    void processPendingEvents() override;
    void showCasePanels(bool visible) override;
    void enableCaseButtons(bool enabled) override;
    void enablePrint(bool enabled) override;
    void setItemTicked(CalculationItem item, bool ticked) override;
    void enableItemButton(CalculationItem item, bool enabled) override;
    void showRecord() override;
    void focusField(const QString& column) override;
    void beginCalculation(int maximum) override;
    void endCalculation() override;
    void setProgressPanelVisible(bool visible) override;
    void setAbortButtonVisible(bool visible) override;
    void setToolbarEnabled(bool enabled) override;
    void setBusyCursor(bool busy) override;
    void showTablesCoverage(const QString& text) override;
    void closeCalculator() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ItemControls {
        QCheckBox* box;
        QToolButton* button;
        QLineEdit* total;
    };

    void createToolbar();
    void openAtUsualSize();
    QWidget* createCaseBar();
    template <typename Edit> Edit* createBound(QWidget* parent, const char* name);
    QGroupBox* createBasicInformation();
    QGroupBox* createItems();
    QGroupBox* createSummary();
    QFrame* createProgressPanel(QWidget* parent);
    void placeProgressPanel();

    // The toolbar's own actions.
    void firstActivation();
    void openPendingCaseFiles();
    void createCase();
    void openCase();
    void saveCase();
    void saveCaseAs();
    void chooseCaseFileFolder();
    void configureConnection();
    void untickAllItems();
    void calculate();
    // The buttons that open the windows of the reports, the tables, the e-mail and the backup.
    void connectToolWindows();
    void showReports();
    // "Gráficos...": the charts of the open case.
    void showCharts();
    // "Comparar com outro Cálculo...": the open case against a calculated case file.
    void compareWithCaseFile();
    void showCaseVersions();
    void sendByEmail();
    void focusCalculate();

    // Typed values reach the case record when their control is left, and before every command.
    bool commitEdits();
    // "Critérios de Atualização...": the criteria dialog over the case shown.
    void chooseCriteria();
    bool commitText(QLineEdit* edit, const QString& column);
    bool commitDate(DatePicker* picker, const QString& column);
    bool commitSalary();
    void startEditing();
    QWidget* controlOf(const QString& column) const;

    UserPrompts& m_prompts;
    RegistrySettings& m_settings;
    ItemDialogContext m_context;
    QString m_programFolder;
    std::unique_ptr<ItemDialogFactory> m_itemDialogs;
    std::unique_ptr<CaseWindows> m_caseWindows;
    CaseSession m_session;
    std::unique_ptr<UpdateCheck> m_update;

    QToolBar* m_toolbar;
    QWidget* m_casePanels;
    QScrollArea* m_caseData;
    QWidget* m_caseBar;
    QLabel* m_caseKeyLabel;
    QLabel* m_calculationDateLabel;
    QGroupBox* m_basicInformation;
    QLineEdit* m_claimantEdit;
    QLineEdit* m_respondentEdit;
    DatePicker* m_updateDatePicker;
    DatePicker* m_contractStartPicker;
    DatePicker* m_contractEndPicker;
    QLineEdit* m_fixedSalaryEdit;
    QPushButton* m_salaryHistoryButton;
    QPushButton* m_criteriaButton;
    QLabel* m_criterionLabel;
    QGroupBox* m_items;
    std::array<ItemControls, kCalculationItemCount> m_itemControls{};
    QGroupBox* m_summary;
    QLineEdit* m_totalEdit;
    QLineEdit* m_respondentInssEdit;
    QLineEdit* m_claimantInssEdit;
    QLineEdit* m_incomeTaxEdit;
    QLineEdit* m_claimantNetEdit;
    QPushButton* m_calculateButton;
    QPushButton* m_chartsButton;
    QLabel* m_noCase;
    QLabel* m_statusLabel;
    QFrame* m_progressPanel;
    PieGauge* m_gauge;
    QPushButton* m_abortButton;

    // The edits whose typed text has not reached the case record yet.
    QSet<const QLineEdit*> m_typed;
    bool m_firstActivation = true;
    // The steps of the first activation wait for the window's first paint: the window is on
    // the screen before the update check or the search window may hold the event loop.
    bool m_painted = false;
    bool m_activationWaitsForPaint = false;
    bool m_calculating = false;
    bool m_checking = false;
    bool m_closeRequested = false;
    bool m_busy = false;
    bool m_committing = false;
    // Case files waiting for the window to be free.
    QStringList m_pendingCaseFiles;
};

} // namespace quorra
