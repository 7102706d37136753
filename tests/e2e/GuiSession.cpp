#include "GuiSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace quorra::test {

namespace {

// Every step waits for its window by title, so that none depends on how fast the program is.
// Titles are matched by xdotool in the C locale: a letter outside ASCII is more than one ".".
constexpr const char* kPrelude = R"sh(
set -u
# The visible windows with their titles, for the report of a step that found none.
visible_windows() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "  $window $(xdotool getwindowname "$window" 2>/dev/null)"
    done
}
# Waits up to $2 tenths of a second for a visible window titled $1 and prints its id.
shown() {
    local window='' attempt
    for attempt in $(seq 1 "$2"); do
        window=$(xdotool search --onlyvisible --name "$1" | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] && echo "$window"
}
focus() {
    local window
    window=$(shown "$1" 300)
    if [ -z "$window" ]; then
        { echo "no window matches $1; visible:"; visible_windows; } >&2
        kill "${app:-}" 2>/dev/null
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    sleep 0.3
}
gone() {
    local attempt
    for attempt in $(seq 1 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
}
# On a loaded machine the calculator has now and then failed to reach the X server at its start
# ("could not connect to display"), the server being up and answering xdotool a moment later:
# a start that ends with an error before its window shows is tried again, and said so.
start_calculator() {
    local attempt waited status
    for attempt in 1 2 3; do
        "$QUORRA_APP" &
        app=$!
        for waited in $(seq 1 300); do
            kill -0 "$app" 2>/dev/null || break
            xdotool search --onlyvisible --name '^Pesquisa$' >/dev/null 2>&1 && break
            sleep 0.1
        done
        kill -0 "$app" 2>/dev/null && break
        status=0
        wait "$app" || status=$?
        [ "$status" -eq 0 ] && break
        echo "the calculator ended at its start with status $status (attempt $attempt)" >&2
    done
    focus '^Pesquisa$'
    xdotool key Escape
    gone '^Pesquisa$'
    focus '^Quorra$'
    main=$(xdotool search --onlyvisible --name '^Quorra$' | head -1)
}
stop_calculator() {
    kill "$app"
    wait "$app"
}
answer() {
    local box='' attempt
    for attempt in $(seq 1 300); do
        box=$(xdotool search --onlyvisible --name '^Quorra$' | grep -vx "$main" | head -1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    xdotool windowfocus --sync "$box"
    sleep 0.3
    xdotool key "$1"
}
# A key pressed while a loaded machine is still moving the focus can reach no window: the
# shortcut is pressed again, on the main window, when its dialog has not appeared.
new_case() {
    local attempt
    for attempt in 1 2 3; do
        xdotool key ctrl+n
        [ -n "$(shown '^Novo Processo$' 100)" ] && break
        focus '^Quorra$'
    done
    focus '^Novo Processo$'
    local field
    for field in "$@"; do
        xdotool type --delay 30 "$field"
        xdotool key Tab
    done
    xdotool key Return
    gone '^Novo Processo$'
    focus '^Quorra$'
}
calculate() {
    xdotool key alt+c
    local attempt
    for attempt in $(seq 1 120); do
        grep -q '<DATA_CALCULO>' "$1" 2>/dev/null && return 0
        sleep 0.5
    done
}
)sh";

// An X server of its own for one walk. Xvfb picks a free display and writes its number once it
// accepts connections, so two walks, or a walk and a server still closing, never meet. The walk
// starts only once a client has reached the server; one that no client reaches is kept running
// (so that the next one takes another number) and another is started.
class VirtualScreen {
public:
    VirtualScreen() {
        for (QProcess& server : m_servers) {
            const QString display = start(server);
            if (!display.isEmpty() && accepts(display)) {
                m_display = display;
                return;
            }
            m_failures += QStringLiteral("Xvfb%1 could not be reached: %2\n")
                              .arg(display, QString::fromLocal8Bit(server.readAllStandardError()));
        }
    }
    ~VirtualScreen() {
        for (QProcess& server : m_servers) {
            if (server.state() == QProcess::NotRunning)
                continue;
            server.terminate();
            if (!server.waitForFinished(5000)) {
                server.kill();
                server.waitForFinished();
            }
        }
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N"; empty when no server could be reached.
    const QString& display() const { return m_display; }
    // What each server that could not be reached wrote, for the report of a failed walk.
    const QString& failures() const { return m_failures; }

private:
    static QString start(QProcess& server) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x900x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        QByteArray written;
        while (!written.contains('\n') &&
               server.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            written += server.readAllStandardOutput();
        bool ok = false;
        const int number = written.trimmed().toInt(&ok);
        return ok ? QStringLiteral(":%1").arg(number) : QString();
    }

    // A client gets through to the display.
    static bool accepts(const QString& display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        return RunProgram(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")},
                          environment, std::chrono::seconds(30))
                   .exitCode == 0;
    }

    std::array<QProcess, 3> m_servers;
    QString m_display;
    QString m_failures;
};

} // namespace

GuiSession::GuiSession() = default;

bool GuiSession::hasTools() {
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

ProgramResult GuiSession::drive(const QByteArray& script) {
    const QString path = m_home.filePath(QStringLiteral("drive.sh"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(kPrelude);
        file.write(script);
    }
    const VirtualScreen screen;
    if (screen.display().isEmpty())
        return {-1, {}, screen.failures()};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), screen.display());
    environment.insert(QStringLiteral("QUORRA_APP"), AppPath());
    environment.insert(QStringLiteral("QUORRA_HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // No keyring of the user's session: nothing here reads or writes it.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_runtime.filePath(QStringLiteral("no-bus")));
    return RunProgram(QStringLiteral("timeout"),
                      {QStringLiteral("280"), QStringLiteral("bash"), path}, environment,
                      std::chrono::minutes(5));
}

QString GuiSession::caseFile(const QString& number) const {
    return m_home.filePath(QStringLiteral("Calculos/%1.QRA.XML").arg(number));
}

} // namespace quorra::test
