#pragma once

#include "base/Feedback.h"
#include "core/network/HttpClient.h"
#include "core/update/ReleaseManifest.h"

#include <QString>
#include <optional>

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

// The refresh of the reference tables and of the calculator from the download server. Before it
// uses anything of the server it fetches the release manifest and its signature from LinkExe and
// verifies them with the publisher's key the program was built with. When the INSS bands of the
// current month are missing and the month is at least five days old, it offers to fetch the
// table files; each must be listed in the manifest with its size and SHA-256, and all are read
// and checked whole before they are merged in one unit of work, so a refused file leaves every
// table as it was. It then compares the calculator's version with the manifest's (never with
// "calcinfo.txt", which only older programs read) and hands over to pontis when a newer one
// exists; an older one is refused with a message.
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
        // The publisher's key the program was built with (BuiltInReleasePublicKey).
        QByteArray releasePublicKey;
        int timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;
    };

    explicit UpdateCheck(Environment environment);

    // The whole check: automatic at the first activation of the main window, manual from the
    // toolbar. An error ends it and is shown as an error message.
    Result runUpdateCheck(Mode mode);

    void updateReferenceTables(Mode mode);
    bool currentMonthHasBands(int year, int month) const;
    // The verified manifest of the server, fetched once per check. Throws Error when it cannot be
    // fetched or trusted.
    const ReleaseManifest& releaseManifest();
    // Fetches LinkTabelas + name into the data directory under a pending name and checks it
    // against the manifest. Throws Error when the transfer fails or the manifest refuses the file;
    // an older copy of the file then stays as it was.
    void downloadTableFile(const QString& name);
    // Merges the downloaded "FaixasINSS.dat" alone, or with "Diario.dat", "Valores.dat" and
    // "FaixasIR2.dat", all in one transaction; the downloaded files then replace the older copies.
    void importTableFiles(bool inssOnly);
    // Tells whether the manifest announces a newer calculator for this platform; false without
    // asking while the abort flag is set. A version older than this one is refused with a
    // message.
    bool checkProgramVersion();
    void applyProxySettings();

    // "Abortar transferência...": ends the transfer in progress and sets the abort flag.
    void abort();
    bool transferring() const { return m_http.transferring(); }

private:
    void transfer(const QString& url, const QString& path, qint64 maxBytes);
    void finishCheck();
    void handOverToUpdater();
    QString pendingPath(const QString& name) const;
    void removePendingFiles();

    Environment m_env;
    HttpClient m_http;
    std::optional<ReleaseManifest> m_manifest;
    bool m_aborted = false;
    bool m_newVersion = false;
    bool m_olderPublished = false;
};

} // namespace quorra
