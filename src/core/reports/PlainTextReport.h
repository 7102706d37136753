#pragma once

#include <QString>

namespace quorra {

struct ReportDocument;

// The document as plain text: each section with its page header once, columns padded to their
// widest cell and aligned as the cells ask, horizontal rules as lines of dashes, a blank line
// between sections. Lines end with "\n" and carry no trailing spaces.
QString PlainTextReport(const ReportDocument& document);

} // namespace quorra
