#pragma once

#include "core/network/HttpClient.h"
#include "core/update/ProgramInstall.h"

#include <QString>
#include <QStringList>

namespace quorra {

class Clock;
class ProcessLauncher;
class RegistrySettings;
class UserPrompts;
struct ReleaseManifest;

// The window of pontis as the update sees it.
class SelfUpdateView {
public:
    virtual ~SelfUpdateView() = default;
    virtual void appendLog(const QString& line) = 0;
    virtual void setGaugeVisible(bool visible) { (void)visible; }
    virtual void setGaugePosition(int percent) { (void)percent; }
    // While true, "Atualizar" and "Sair" are disabled and "Abortar" enabled.
    virtual void setTransferring(bool transferring) { (void)transferring; }
    // Data are arriving: the notification-area icon moves.
    virtual void setReceiving(bool receiving) { (void)receiving; }
    virtual void bringToFront() {}
    virtual void processPendingEvents() {}
};

// The installation of a new calculator by pontis, in the calculator's folder. It first puts back
// what an interrupted or unconfirmed earlier install left (ProgramInstall::recover). It then
// fetches the release manifest and its signature from LinkExe and verifies them with the
// publisher's key the program was built with; a manifest that is missing its signature, does
// not verify or is malformed stops the update with a message and changes nothing. A published
// version older than the installed one is refused, the same version is up to date. "quorra"
// (with the platform's suffix) is fetched into "quorra.tmp", at most its listed size, and must
// match its size and SHA-256 in the manifest; ProgramInstall then puts it in place, keeping the
// previous calculator as "quorra.bkp" until the new one confirms its start. The calculator is
// started again in every case but a connection failure.
class SelfUpdate {
public:
    enum class Outcome {
        Finished,         // the calculator was (re)started or could not be: the program ends
        ConnectionFailed, // the server could not be reached: the window stays open
    };

    struct Environment {
        RegistrySettings& settings; // the updater's settings
        QString folder;             // the calculator's folder, ending with "/"
        SelfUpdateView& view;
        UserPrompts& prompts;
        const Clock& clock;
        ProcessLauncher& launcher;
        // The publisher's key the program was built with: no setting may replace it, or whoever
        // can write the user's settings would have their own signed program installed.
        QByteArray releasePublicKey;
        int timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;
    };

    explicit SelfUpdate(Environment environment);

    // The whole update; it runs once, a further call does nothing.
    Outcome runSelfUpdate();
    // Starts the calculator; a missing one is first put back from "quorra.bkp" (recover). False
    // when nothing could be started.
    bool startCalculator();

    // "Abortar": ends the transfer in progress and sets the abort flag.
    void abort();
    bool transferring() const { return m_http.transferring(); }
    const QStringList& log() const { return m_log; }

private:
    QString path(const QString& name) const { return m_env.folder + name; }
    void log(const QString& line);
    void saveLog();
    // The refusal of the manifest's version against the installed one, or an empty text.
    QString versionRefusal(const ReleaseManifest& manifest) const;
    bool downloadVerifies(const ReleaseManifest& manifest);
    void install(const ProgramVersion& version);

    Environment m_env;
    HttpClient m_http;
    ProgramInstall m_install;
    QStringList m_log;
    bool m_aborted = false;
    bool m_started = false;
};

} // namespace quorra
