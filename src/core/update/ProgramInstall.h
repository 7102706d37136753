#pragma once

#include "core/update/ProgramVersion.h"

#include <QString>

// The replacement of the calculator in its folder, recoverable at every step. The files:
//   "quorra"            the calculator (with the platform's suffix)
//   "quorra.tmp"        the new calculator, downloaded and verified beside it
//   "quorra.bkp"        the previous calculator, kept until the new one has started
//   "quorra.instalacao" written before anything moves: an install not yet confirmed, and the
//                       version it brings ("versao 1.0.5.3")
//   "quorra.versao"     the version of the last install the new calculator confirmed
// The steps: remove a spare "quorra.bkp" left from before; write "quorra.instalacao"; rename
// "quorra" to "quorra.bkp"; rename "quorra.tmp" to "quorra"; start it. The new calculator confirms
// its start (confirmStart, once its window is up): it deletes "quorra.bkp" and turns the marker
// into "quorra.versao". Until then pontis, at its next start, takes the install for failed and
// puts the previous calculator back (recover). Every rename and removal is one system call, the
// marker is written whole under a temporary name, so a process killed between any two steps
// leaves a state that recover or confirmStart completes.
namespace quorra {

class ProgramInstall {
public:
    // folder ends with "/".
    explicit ProgramInstall(QString folder);

    QString calculatorPath() const;
    QString downloadPath() const;
    QString previousPath() const;
    QString markerPath() const;
    QString versionRecordPath() const;

    // Puts the verified download in place of the calculator, keeping the previous one as
    // "quorra.bkp". Returns an empty text on success, else what went wrong (in Portuguese);
    // the previous calculator is then back in place.
    QString install(const ProgramVersion& version);
    // The new calculator's confirmation that it has started: true when it completed an install.
    // The calculator started from "quorra" with a pending install is the new one, unless the
    // download is still waiting beside it (the install stopped before it moved anything).
    bool confirmStart();
    // Completes or undoes what an interrupted or unconfirmed install left: the previous
    // calculator goes back in place of one that never confirmed its start, a download that never
    // moved is deleted, and a missing calculator is replaced by "quorra.bkp". Returns what was
    // done, for the user (empty when there was nothing to do).
    QString recover();
    // The newer of own and the version the last confirmed install recorded.
    ProgramVersion installedVersion(const ProgramVersion& own) const;

private:
    QString path(const QString& name) const { return m_folder + name; }
    bool pendingVersion(ProgramVersion& version) const;

    QString m_folder;
};

} // namespace quorra
