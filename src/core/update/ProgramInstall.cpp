#include "core/update/ProgramInstall.h"

#include "core/update/ProgramFiles.h"
#include "core/update/ReleaseManifest.h"

#include <QFile>
#include <QSaveFile>

namespace quorra {

namespace {

const QString kDownloadName = QStringLiteral("quorra.tmp");
const QString kPreviousName = QStringLiteral("quorra.bkp");
const QString kMarkerName = QStringLiteral("quorra.instalacao");
const QString kVersionRecordName = QStringLiteral("quorra.versao");
const QByteArray kVersionTag = QByteArrayLiteral("versao ");
constexpr qint64 kLargestRecord = 64;

bool WriteVersionFile(const QString& path, const ProgramVersion& version) {
    const QByteArray text = kVersionTag + VersionText(version).toLatin1() + '\n';
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// The version a marker or record holds; false when the file is missing or is not one.
bool ReadVersionFile(const QString& path, ProgramVersion& version) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestRecord)
        return false;
    const QByteArray text = file.readAll();
    if (!text.startsWith(kVersionTag) || !text.endsWith('\n'))
        return false;
    return ParseVersionText(text.mid(kVersionTag.size()).chopped(1), version);
}

} // namespace

ProgramInstall::ProgramInstall(QString folder)
    : m_folder(std::move(folder)) {}

QString ProgramInstall::calculatorPath() const {
    return path(CalculatorExecutableName());
}
QString ProgramInstall::downloadPath() const {
    return path(kDownloadName);
}
QString ProgramInstall::previousPath() const {
    return path(kPreviousName);
}
QString ProgramInstall::markerPath() const {
    return path(kMarkerName);
}
QString ProgramInstall::versionRecordPath() const {
    return path(kVersionRecordName);
}

bool ProgramInstall::pendingVersion(ProgramVersion& version) const {
    return ReadVersionFile(markerPath(), version);
}

QString ProgramInstall::install(const ProgramVersion& version) {
    const QString calculator = calculatorPath();
    // A spare copy from before is replaced by the calculator that works now.
    if (QFile::exists(previousPath()) && !QFile::remove(previousPath())) {
        return QStringLiteral("Não foi possível apagar a cópia anterior \"%1\"; a versão "
                              "anterior foi mantida.")
            .arg(previousPath());
    }
    if (!WriteVersionFile(markerPath(), version)) {
        return QStringLiteral("Não foi possível gravar \"%1\" na pasta do programa; a versão "
                              "anterior foi mantida.")
            .arg(markerPath());
    }
    const bool hadCalculator = QFile::exists(calculator);
    if (hadCalculator && !QFile::rename(calculator, previousPath())) {
        QFile::remove(markerPath());
        return QStringLiteral("Ocorreu erro ao renomear o arquivo original, feche todos "
                              "executáveis e rode o aplicativo novamente");
    }
    if (!QFile::rename(downloadPath(), calculator)) {
        // Never leave the folder without a calculator.
        if (hadCalculator)
            QFile::rename(previousPath(), calculator);
        QFile::remove(markerPath());
        return QStringLiteral("Não foi possível colocar a nova versão no lugar da anterior; a "
                              "versão anterior foi mantida.");
    }
    return {};
}

bool ProgramInstall::confirmStart() {
    ProgramVersion version;
    if (!QFile::exists(markerPath()) || QFile::exists(downloadPath()))
        return false;
    if (QFile::exists(previousPath()) && !QFile::remove(previousPath()))
        return false;
    if (pendingVersion(version)) {
        QFile::remove(versionRecordPath());
        QFile::rename(markerPath(), versionRecordPath());
    }
    QFile::remove(markerPath());
    return true;
}

QString ProgramInstall::recover() {
    const QString calculator = calculatorPath();
    if (!QFile::exists(markerPath())) {
        QFile::remove(downloadPath());
        if (!QFile::exists(calculator) && QFile::exists(previousPath()) &&
            QFile::rename(previousPath(), calculator)) {
            MakeExecutable(calculator);
            return QStringLiteral("O Quorra não foi encontrado; a cópia anterior (%1) foi posta "
                                  "no lugar.")
                .arg(kPreviousName);
        }
        return {};
    }
    ProgramVersion version;
    const QString pending = pendingVersion(version) ? VersionText(version) : QStringLiteral("?");
    QString message;
    if (QFile::exists(previousPath())) {
        // The previous calculator was moved aside: the new one never confirmed its start.
        if (QFile::exists(calculator) && !QFile::remove(calculator))
            return QStringLiteral("A instalação da versão %1 não foi concluída e a versão "
                                  "anterior não pôde ser posta de volta: não foi possível apagar "
                                  "\"%2\".")
                .arg(pending, calculator);
        if (!QFile::rename(previousPath(), calculator))
            return QStringLiteral("A instalação da versão %1 não foi concluída e a versão "
                                  "anterior não pôde ser posta de volta a partir de \"%2\".")
                .arg(pending, previousPath());
        MakeExecutable(calculator);
        message = QStringLiteral("A instalação da versão %1 não foi concluída (o novo programa "
                                 "não confirmou o seu início); a versão anterior foi restaurada.")
                      .arg(pending);
    } else if (QFile::exists(downloadPath())) {
        message = QStringLiteral("A instalação da versão %1 foi interrompida antes de mudar o "
                                 "programa; a versão instalada foi mantida.")
                      .arg(pending);
    }
    QFile::remove(downloadPath());
    QFile::remove(markerPath());
    return message;
}

ProgramVersion ProgramInstall::installedVersion(const ProgramVersion& own) const {
    ProgramVersion recorded;
    if (ReadVersionFile(versionRecordPath(), recorded) && CompareVersions(recorded, own) > 0)
        return recorded;
    return own;
}

} // namespace quorra
