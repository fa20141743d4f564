#pragma once
// `kestrila correlation`: the correlation of two columns of a file of pairs, or of two data files paired
// line by line, as "label<TAB>value" lines.
#include "batch/core/BatchArgs.h"
#include "data/core/PairedData.h"

#include <ostream>

namespace batch {

// Writes データ数, the means, the standard deviations, the covariance and r. Throws rt::Error as the reading
// or the correlation fails.
void writeCorrelation(const Request &request, std::ostream &out);

// The pairs the request names: two columns of its file, or its two data files. Throws rt::Error.
data::PairedData readPairs(const Request &request);

} // namespace batch
