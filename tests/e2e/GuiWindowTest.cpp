// The real calculator under a virtual X server, driven from the keyboard as a user would: leave
// the search window, create a case in "Novo Processo", calculate, and find the case file on
// disk. A second start meanwhile must hand over to the running copy and end at once.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// Waits for each window by its title, so that no step depends on how fast the program is.
constexpr const char* kScript = R"(
set -u
focus() {
    local window
    window=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
    xdotool windowfocus --sync "$window"
    sleep 0.3
}
"$QUORRA_APP" &
app=$!
focus '^Pesquisa$'
xdotool key Escape
focus '^Quorra$'
"$QUORRA_APP"
echo "second start: $?"
focus '^Quorra$'
xdotool key ctrl+n
focus '^Novo Processo$'
for field in 00123 2020 001 02 00; do
    xdotool type --delay 30 "$field"
    xdotool key Tab
done
xdotool type --delay 30 '10/01/20'
xdotool key Tab
xdotool type --delay 30 '15/06/2022'
xdotool key Tab
xdotool type --delay 30 '2500,00'
xdotool key Return
focus '^Quorra$'
xdotool key alt+c
file="$QUORRA_HOME/Calculos/00123.2020.001.02.00.QRA.XML"
for attempt in $(seq 1 60); do
    grep -q '<DATA_CALCULO>' "$file" 2>/dev/null && break
    sleep 0.5
done
kill $app
wait $app
)";

bool HasTools() {
    for (const char* tool : {"xvfb-run", "Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

QString Element(const QString& file, const char* name) {
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(name)));
    return element.match(file).captured(1);
}

TEST(GuiWindowTest, CreatesAndCalculatesACaseFromTheKeyboard) {
    if (!HasTools())
        GTEST_SKIP() << "xvfb-run, Xvfb or xdotool is missing (scripts/setup.sh installs them)";
    QTemporaryDir home;
    QTemporaryDir config;
    QTemporaryDir runtime; // private to the user, as a session's runtime folder is
    ASSERT_TRUE(home.isValid() && config.isValid() && runtime.isValid());
    const QString script = home.filePath(QStringLiteral("drive.sh"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kScript);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("QUORRA_APP"), AppPath());
    environment.insert(QStringLiteral("QUORRA_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // No keyring of the user's session: nothing here reads or writes it.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus")));
    const ProgramResult run =
        RunProgram(QStringLiteral("timeout"),
                   {QStringLiteral("100"), QStringLiteral("xvfb-run"), QStringLiteral("-a"),
                    QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
                    QStringLiteral("bash"), script},
                   environment);
    SCOPED_TRACE(run.out.toStdString() + run.err.toStdString());
    EXPECT_TRUE(run.out.contains(u"second start: 0"));

    QFile caseFile(home.filePath(QStringLiteral("Calculos/00123.2020.001.02.00.QRA.XML")));
    ASSERT_TRUE(caseFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(caseFile.readAll());
    EXPECT_EQ(Element(text, "DATA_INICIO_PACTO"), QStringLiteral("10/01/2020"));
    EXPECT_EQ(Element(text, "DATA_FIM_PACTO"), QStringLiteral("15/06/2022"));
    EXPECT_FALSE(Element(text, "DATA_CALCULO").isEmpty());
    // Nothing was ticked: the calculation ran the seven default items.
    for (const char* flag : {"CALCULA_AVISO_PREVIO", "CALCULA_SALARIO", "CALCULA_13_SALARIO",
                             "CALCULA_FERIAS", "CALCULA_FGTS", "CALCULA_INSS", "CALCULA_IR"})
        EXPECT_EQ(Element(text, flag), QStringLiteral("S")) << flag;
    const QString total = Element(text, "TOTAL_CALCULO");
    EXPECT_FALSE(total.isEmpty());
    EXPECT_NE(total, QStringLiteral("0"));
    // The first start in an empty program folder made the database and the case-file folder.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("TabelasParadox/Quorra.db"))));
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("Calculos/Backup"))).exists());
}

} // namespace
} // namespace quorra::test
