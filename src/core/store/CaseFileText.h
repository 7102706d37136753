#pragma once

#include <QString>

// Values of a case file may hold "<", ">" and "&": the writer puts them as &lt;, &gt; and &amp;
// so that the element splitter never takes a value for markup, and the reader turns them back.
// Any other "&" is read as it stands, so files written without entities read as before.
namespace quorra {

QString EscapeCaseFileValue(const QString& value);
QString UnescapeCaseFileValue(QStringView text);

} // namespace quorra
