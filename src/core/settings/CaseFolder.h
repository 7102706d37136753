#pragma once

#include <QString>

// The case-file folder, which holds the case files and their "Backup/" sub folder. The main
// window keeps it in memory; the setting Diretorio keeps it between runs. Folders are written
// with "/" on every platform and end with it.
namespace quorra {

class RegistrySettings;

// The folder of Diretorio. When the setting is empty, the program folder followed by "Calculos/"
// becomes the default folder and is stored.
QString LoadCaseFileFolder(RegistrySettings& settings, const QString& programFolder);

// Makes folder the default folder: Diretorio := folder, and the settings are saved.
void SetDefaultDirectory(RegistrySettings& settings, const QString& folder);

// A folder as typed: without surrounding blanks, absolute, with "/" between the names and at
// the end. The empty text stays empty.
QString NormalizedFolder(const QString& typed);

} // namespace quorra
