#pragma once

#include <QByteArray>
#include <QString>

// The calculator's version: the four parts of the build's version (major, minor, release,
// build). Its number writes the parts one after the other and reads them as one integer, as the
// download server's "calcinfo.txt" does: 1.0.5.3 is 1053.
namespace quorra {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};

ProgramVersion OwnVersion();
qint64 VersionNumber(const ProgramVersion& version);
// "OwnVersionNumber": the number of the running calculator.
qint64 OwnVersionNumber();
// "Versão: 1.0.5.3", for the version label of the case search window.
QString VersionLabelText(const ProgramVersion& version = OwnVersion());

// The version number on the first line of "calcinfo.txt"; 0 when that line is not a number.
qint64 PublishedVersionNumber(const QByteArray& calcinfo);

} // namespace quorra
