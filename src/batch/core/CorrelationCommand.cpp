#include "batch/core/CorrelationCommand.h"

#include "data/core/Correlation.h"
#include "data/core/PairedData.h"

namespace batch {

data::PairedData readPairs(const Request &request) {
    return request.files.size() == 2 ? data::readPairedDataFiles(request.files[0], request.files[1])
                                     : data::choosePair(data::readPairedTable(request.file), request.file,
                                                        request.xColumn, request.yColumn);
}

void writeCorrelation(const Request &request, std::ostream &out) {
    for (const data::CorrelationRow &row : data::correlationRows(data::correlate(readPairs(request))))
        out << row.label << '\t' << row.value << '\n';
}

} // namespace batch
