#pragma once

#include "core/reports/ReportDocument.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace quorra {

struct ReportFileDialog;

// What the report windows reach outside the program through: the save dialog, the printer and
// the preview window. Tests replace them so that no native dialog opens and no paper is used.
class ReportDevices {
public:
    virtual ~ReportDevices() = default;

    // The file chosen in a save dialog with the dialog's title, filter and proposed file; an
    // empty text when the user cancelled.
    virtual QString chooseSaveFile(const ReportFileDialog& dialog, QWidget* parent);
    // The printer in use. Throws Error when there is none.
    virtual std::unique_ptr<QPrinter> printer();
    // Shows the report in the preview window until the user closes it. pdfPath is the file its
    // "Salvar como PDF..." proposes.
    virtual void preview(ReportDocument report, const QString& pdfPath, QWidget* parent);
};

} // namespace quorra
