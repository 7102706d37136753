/*
 * Gives a document the title of its first section, which is the title that both the PDF metadata
 * and the HTML head use.
 */
#include "core/reports/ReportDocument.h"

namespace quorra {

QString ReportDocument::title() const {
    return sections.empty() ? QString() : sections.front().title;
}

} // namespace quorra
