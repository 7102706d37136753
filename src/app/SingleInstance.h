#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace quorra {

// One running calculator per user desktop. The first copy listens on a local socket that only
// its user can reach; a later copy connects, asks it to come to the front (and to open the case
// file it was started with) and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);

    // The user's socket: in the runtime folder of the user's session (XDG_RUNTIME_DIR) where
    // there is one, else in the user's private folder of the temporary folder (a named pipe on
    // Windows). Empty when there is no private place for it.
    static QString defaultServerName();
    // The folder "quorra-" and the user's id in parent, created for the user alone: it must be
    // a folder (not a link) of the user's, which nobody else may enter; an existing one that
    // others may enter is closed to them. Empty when no such folder can be had.
    static QString privateFolder(const QString& parent);

    const QString& serverName() const { return m_serverName; }
    // True when a running copy answered and was asked to come to the front, and to open
    // caseFile (an absolute path) when one is given.
    bool notifyRunning(const QString& caseFile = QString());
    // Starts listening. A socket left behind by a copy that ended abnormally (nobody answers on
    // it) is removed first. False when listening fails: listenError() says why.
    bool listen();
    // Why listening failed, in Portuguese, as a sentence of its own for the user to read.
    const QString& listenError() const { return m_listenError; }

signals:
    // Another copy was started: the window should come to the front.
    void activationRequested();
    // Another copy was started with a case file: the window should open it.
    void openRequested(const QString& caseFile);

private:
    void readRequests(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
    QString m_listenError;
};

} // namespace quorra
