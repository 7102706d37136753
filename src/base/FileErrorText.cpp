#include "base/FileErrorText.h"

#include <QFileDevice>
#include <array>
#include <utility>

namespace quorra {

QString SystemErrorText(const QString& systemText, const QString& fallback) {
    // The texts of the C library for the errors a user meets with files and folders.
    static const std::array<std::pair<const char*, const char*>, 16> kTexts = {{
        {"No such file or directory", "o arquivo ou a pasta não existe"},
        {"Permission denied", "permissão negada"},
        {"Operation not permitted", "operação não permitida"},
        {"No space left on device", "o disco está cheio"},
        {"Disk quota exceeded", "a cota do disco foi excedida"},
        {"Is a directory", "o caminho é uma pasta, não um arquivo"},
        {"Not a directory", "uma parte do caminho não é uma pasta"},
        {"Read-only file system", "o disco é somente leitura"},
        {"File name too long", "o nome do arquivo é longo demais"},
        {"Too many open files", "há arquivos abertos demais"},
        {"Input/output error", "erro de leitura ou gravação no disco"},
        {"File exists", "o arquivo já existe"},
        {"File too large", "o arquivo passou do tamanho máximo permitido"},
        {"Device or resource busy", "o arquivo está em uso"},
        {"Text file busy", "o arquivo está em uso"},
        {"No such device", "o dispositivo não está disponível"},
    }};
    for (const auto& [english, portuguese] : kTexts) {
        if (systemText.contains(QLatin1String(english), Qt::CaseInsensitive))
            return QString::fromUtf8(portuguese);
    }
    return fallback;
}

QString FileErrorText(const QFileDevice& file) {
    QString fallback;
    switch (file.error()) {
    case QFileDevice::ReadError:
        fallback = QStringLiteral("erro de leitura");
        break;
    case QFileDevice::WriteError:
        fallback = QStringLiteral("erro de gravação");
        break;
    case QFileDevice::OpenError:
        fallback = QStringLiteral("o arquivo não pôde ser aberto");
        break;
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        fallback = QStringLiteral("o arquivo não pôde ser substituído");
        break;
    default:
        fallback = QStringLiteral("erro do sistema de arquivos");
        break;
    }
    return SystemErrorText(file.errorString(), fallback);
}

} // namespace quorra
