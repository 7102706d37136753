#pragma once

#include <QString>

namespace quorra {

struct ReportDocument;

// The document as HTML for the clipboard: each section a table with its page-header rows in the
// table head, fonts, emphasis, alignment and rules as inline styles.
QString HtmlReport(const ReportDocument& document);

} // namespace quorra
