/*
 * Walks a flat list of alternating names and texts and fills one batch::Request from it, matching
 * each name against a fixed chain. A repeated "file" adds to the list, while for the other
 * settings the last one wins. Names that match nothing are passed over.
 */
#include "web/core/PageRequest.h"

namespace web {

batch::Request requestOf(const std::vector<std::string> &texts, std::size_t from) {
    batch::Request request;
    batch::TableOptions &table = request.table;
    batch::ChartOptions &chart = request.chart;
    // Needs a whole pair: with from 1 and four texts, the pair at 1 and 2 is read and the lone
    // text at 3 is dropped. Adding to i, not subtracting from the unsigned size, keeps an empty
    // list from wrapping round.
    for (std::size_t i = from; i + 1 < texts.size(); i += 2) {
        const std::string &name = texts[i], &value = texts[i + 1];
        if (name == "file")
            request.files.push_back(value);
        else if (name == "start")
            table.start = value;
        else if (name == "width")
            table.width = value;
        else if (name == "xmax")
            table.xmax = value;
        else if (name == "xunit")
            table.xunit = value;
        else if (name == "yunit")
            table.yunit = value;
        else if (name == "xcolumn")
            request.xColumn = value;
        else if (name == "ycolumn")
            request.yColumn = value;
        else if (name == "column")
            request.column = value;
        else if (name == "by")
            request.by = value;
        else if (name == "headerrows")
            request.headerRows = static_cast<std::size_t>(std::stoul(value));
        else if (name == "places")
            table.places = std::stoi(value);
        else if (name == "ystep")
            chart.yStep = std::stoi(value);
        else if (name == "relative")
            table.relative = true;
        else if (name == "detail")
            table.detail = true;
        else if (name == "title")
            chart.title = true;
        else if (name == "markers")
            chart.markers = true;
        else if (name == "outliers")
            chart.outliers = true;
    }
    // The first file also becomes request.file; the check is needed because front() on an empty
    // list is undefined.
    if (!request.files.empty())
        request.file = request.files.front();
    return request;
}

} // namespace web
