#pragma once

#include <QString>

// The executables of the program folder, which the calculator and pontis both name.
namespace quorra {

// ".exe" on Windows, nothing elsewhere.
QString ExecutableSuffix();
// "quorra" with the platform's suffix: the calculator, as installed and as published.
QString CalculatorExecutableName();
// "pontis" with the platform's suffix.
QString UpdaterExecutableName();
// The detached signature published beside an executable: its name followed by ".sig".
QString SignatureNameOf(const QString& executableName);

// Gives the file the execute permission wherever it may be read, on platforms that have one.
// False when the permissions cannot be changed.
bool MakeExecutable(const QString& path);

// Starts a program without waiting for it.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QString& workingDirectory) = 0;
};

class DetachedProcessLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QString& workingDirectory) override;
};

} // namespace quorra
