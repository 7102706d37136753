#pragma once

#include "ProgramRun.h"

#include <QTemporaryDir>

namespace quorra::test {

// The real calculator under a virtual X server, in an empty program folder of its own, driven
// by a shell script with xdotool as a user drives it from the keyboard. The script may use:
//   focus TITLE   waits for a visible window whose title matches the regular expression and
//                 gives it the keyboard (there is no window manager to do it); when none comes
//                 within half a minute, it stops the calculator ($app) and the script;
//   gone TITLE    waits until no visible window matches it any more;
//   start_calculator
//                 starts the calculator ($app) and closes the search window it opens with;
//   stop_calculator
//                 ends it;
//   answer KEY    waits for a message box (titled "Quorra", as the main window is) and
//                 presses the key in it;
//   new_case NUMBER... START END SALARY
//                 creates a case in "Novo Processo" from the main window: the five parts of
//                 the number, the contract dates and the reference salary;
//   calculate FILE
//                 presses "&Calcular " and waits until the case file holds the calculation;
// and $QUORRA_APP and $QUORRA_HOME.
class GuiSession {
public:
    GuiSession();

    // Xvfb and xdotool are installed (scripts/setup.sh installs them).
    static bool hasTools();

    // Runs the script to its end; the calculator it starts is stopped by the script itself.
    ProgramResult drive(const QByteArray& script);

    QString home() const { return m_home.path(); }
    // The case file the calculator keeps for the number written with dots.
    QString caseFile(const QString& number) const;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime; // private to the user, as a session's runtime folder is
};

} // namespace quorra::test
