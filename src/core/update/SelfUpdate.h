#pragma once

#include "core/network/HttpClient.h"

#include <QString>
#include <QStringList>

namespace quorra {

class Clock;
class ProcessLauncher;
class RegistrySettings;
class UserPrompts;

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

// The installation of a new calculator by pontis, in the calculator's folder: "quorra" (with
// the platform's suffix) is fetched from LinkExe into "quorra.tmp"; when its detached signature
// ("quorra.sig" beside it on the server) verifies against the publisher's public key, the old
// executable is kept under "quorra" + yyyymmddhhnn and the new one takes its place. The
// calculator is started again in every case but a connection failure.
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
    // Starts the calculator, falling back to the spare copy "quorra.bkp"; false when nothing
    // could be started.
    bool startCalculator();

    // "Abortar": ends the transfer in progress and sets the abort flag.
    void abort();
    bool transferring() const { return m_http.transferring(); }
    const QStringList& log() const { return m_log; }

private:
    QString path(const QString& name) const { return m_env.folder + name; }
    void log(const QString& line);
    void saveLog();
    // Downloads url, at most maxBytes of it, into the file name of the folder; a file that
    // cannot be written there counts as a connection failure.
    TransferResult fetch(const QString& url, const QString& name, qint64 maxBytes,
                         const HttpClient::Progress& progress = {});
    bool signatureVerifies(const QString& url);
    void install();

    Environment m_env;
    HttpClient m_http;
    QStringList m_log;
    bool m_aborted = false;
    bool m_started = false;
};

} // namespace quorra
