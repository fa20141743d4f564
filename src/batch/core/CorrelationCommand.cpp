/*
 * Turns a request into pairs, correlates them and prints one line per result row. Reading and
 * correlating both finish before the first line is written, so an error thrown by either leaves
 * `out` untouched.
 */
#include "batch/core/CorrelationCommand.h"

#include "data/core/Correlation.h"
#include "data/core/PairedData.h"
#include "data/core/PairedTexts.h"

namespace batch {

data::PairedData readPairs(const Request &request) {
    // Exactly two entries in `files` select the two-file form; any other count falls back to
    // `file` and its x and y columns.
    return request.files.size() == 2
               ? data::readPairedDataFiles(request.files[0], request.files[1])
               : data::choosePair(data::readPairedTable(request.file, request.headerRows), request.file,
                                  request.xColumn, request.yColumn);
}

void writeCorrelation(const Request &request, std::ostream &out) {
    const data::PairedData pairs = readPairs(request);
    const std::vector<data::CorrelationRow> rows = data::correlationRows(data::correlate(pairs));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out << rows[i].label << '\t' << rows[i].value << '\n';
        // The rows of a table left out follow the count of the pairs that were used.
        if (i == 0 && pairs.leftOut > 0)
            out << data::text::LeftOutRows << '\t' << pairs.leftOut << '\n';
    }
}

} // namespace batch
