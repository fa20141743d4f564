#pragma once
// `kestrila correlation`: the correlation of two columns of a file of pairs, or of two data files paired
// line by line, as "label<TAB>value" lines.
#include "batch/core/BatchArgs.h"

#include <ostream>

namespace batch {

// Writes データ数, the means, the standard deviations, the covariance and r. Throws rt::Error as the reading
// or the correlation fails.
void writeCorrelation(const Request &request, std::ostream &out);

} // namespace batch
