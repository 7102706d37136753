#include "base/StartupTrace.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

namespace quorra {

namespace {

const QByteArray& Mode() {
    static const QByteArray mode = qgetenv("QUORRA_STARTUP_TRACE");
    return mode;
}

QElapsedTimer& Started() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

} // namespace

bool StartupTrace::enabled() {
    return !Mode().isEmpty();
}

QByteArray StartupTrace::mode() {
    return Mode();
}

double StartupTrace::processCpuMs() {
    // The processor time of the process on POSIX systems; on Windows the time since it started.
    const std::clock_t used = std::clock();
    return used == static_cast<std::clock_t>(-1)
               ? 0
               : static_cast<double>(used) * 1e3 / static_cast<double>(CLOCKS_PER_SEC);
}

double StartupTrace::wallMs() {
    return static_cast<double>(Started().nsecsElapsed()) / 1e6;
}

void StartupTrace::step(const char* name) {
    if (!enabled())
        return;
    const double wall = wallMs();
    std::fprintf(stderr, "start-up %8.1f ms wall %8.1f ms CPU  %s\n", wall, processCpuMs(), name);
    std::fflush(stderr);
}

} // namespace quorra
