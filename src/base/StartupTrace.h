#pragma once

#include <QByteArray>

namespace quorra {

// The timing of the calculator's start-up, for measurements. With the environment variable
// QUORRA_STARTUP_TRACE set, every step writes one line to the standard error:
//
//     start-up   212.4 ms wall    180.3 ms CPU  main window painted
//
// the wall time since the first step (the start of main) and the processor time of the whole
// process, loading of the libraries included. Without the variable a step costs a test of a flag.
class StartupTrace {
public:
    static bool enabled();
    // The variable's value: "exit" asks the program to end once the start-up is complete.
    static QByteArray mode();
    static void step(const char* name);
    // Milliseconds of processor time of the process so far, and of wall time since the trace's
    // first step.
    static double processCpuMs();
    static double wallMs();
};

} // namespace quorra
