#pragma once

#include "core/comparison/CalculatedCase.h"
#include "core/reference/CorrectionCriterion.h"

namespace quorra {

class Clock;

// The case of a case file calculated again under another criterion (keeping its filing date),
// in a database of its own in memory with a copy of the program folder's tables, its working copy
// of the case file in scratchFolder (an empty folder, one per run): the case file, its case and
// the program's database are only read. Names
// the case after the file and the criterion. Throws Error with the reason when the case cannot be
// calculated so (a criterion of today's law without a filing date, an index missing from the
// tables).
CalculatedCase RecalculateUnderCriterion(const QString& caseFile, CorrectionCriterion criterion,
                                         const QString& programFolder, const QString& scratchFolder,
                                         const Clock& clock);

} // namespace quorra
