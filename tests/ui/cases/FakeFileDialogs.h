#pragma once

#include "ui/cases/CaseFileDialogs.h"

#include <QStringList>

namespace quorra::test {

// File dialogs that answer with a path set beforehand (empty: cancelled) and record what they
// were asked: "open <folder> <name>" or "save <proposed path>".
class FakeFileDialogs : public CaseFileDialogs {
public:
    QString chooseFileToOpen(QWidget*, const QString& folder,
                             const QString& nameOrPattern) override {
        asked << QStringLiteral("open %1 %2").arg(folder, nameOrPattern);
        return answer;
    }
    QString chooseFileToSave(QWidget*, const QString& proposedPath) override {
        asked << QStringLiteral("save %1").arg(proposedPath);
        return answer;
    }

    QString answer;
    QStringList asked;
};

} // namespace quorra::test
