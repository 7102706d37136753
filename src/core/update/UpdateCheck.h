#pragma once

#include "base/Feedback.h"
#include "core/network/HttpClient.h"

#include <QString>

namespace quorra {

class Clock;
class Database;
class ProcessLauncher;
class RegistrySettings;
class UserPrompts;

// The main window as the update check sees it: the status bar and the pie gauge (Feedback), the
// progress panel over the centre, the abort button "Abortar transferência...", the toolbar, the
// cursor and the coverage label of the case search window.
class UpdateView : public Feedback {
public:
    virtual void setProgressPanelVisible(bool visible) { (void)visible; }
    virtual void setAbortButtonVisible(bool visible) { (void)visible; }
    virtual void setToolbarEnabled(bool enabled) { (void)enabled; }
    virtual void setBusyCursor(bool busy) { (void)busy; }
    virtual void showTablesCoverage(const QString& text) { (void)text; }
    // Ends the calculator once pontis has been started.
    virtual void closeCalculator() {}
};

// The refresh of the reference tables and of the calculator from the download server. When the
// INSS bands of the current month are missing and the month is at least five days old, it offers
// to fetch the four table files and merges them; it then compares the calculator's version with
// the one "calcinfo.txt" announces and hands over to pontis when a newer one exists.
//
// Transfers run the event loop while they wait. The owner keeps this object alive until
// runUpdateCheck returns: a window closed meanwhile calls abort() and closes afterwards.
class UpdateCheck {
public:
    enum class Mode { Automatic, Manual };
    enum class Result { Finished, HandedOver, Failed };

    struct Environment {
        Database& database;
        RegistrySettings& settings; // the calculator's settings
        QString dataDirectory;      // where the downloaded files go
        QString executableFolder;   // where pontis lies
        UpdateView& view;
        UserPrompts& prompts;
        const Clock& clock;
        ProcessLauncher& launcher;
        int timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;
    };

    explicit UpdateCheck(Environment environment);

    // The whole check: automatic at the first activation of the main window, manual from the
    // toolbar. An error ends it and is shown as an error message.
    Result runUpdateCheck(Mode mode);

    void updateReferenceTables(Mode mode);
    bool currentMonthHasBands(int year, int month) const;
    // Fetches LinkTabelas + name into the data directory. Throws Error when the transfer fails;
    // an older copy of the file then stays as it was.
    void downloadTableFile(const QString& name);
    // Merges the downloaded "FaixasINSS.dat", or else "Diario.dat", "Valores.dat" and
    // "FaixasIR2.dat", each table in one transaction.
    void importTableFiles(bool inssOnly);
    // Fetches "calcinfo.txt" and tells whether it announces a newer calculator; false without
    // asking while the abort flag is set.
    bool checkProgramVersion();
    void applyProxySettings();

    // "Abortar transferência...": ends the transfer in progress and sets the abort flag.
    void abort();
    bool transferring() const { return m_http.transferring(); }

private:
    void transfer(const QString& url, const QString& path);
    void finishCheck();
    void handOverToUpdater();

    Environment m_env;
    HttpClient m_http;
    bool m_aborted = false;
    bool m_newVersion = false;
};

} // namespace quorra
