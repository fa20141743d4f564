#pragma once
// A built table's cells as the pages' answers carry them: "rows": [[cell...]...].
#include "table/core/MemoryTable.h"
#include "web/core/Json.h"

namespace web {

inline void writeRows(Json &json, const table::MemoryGrid &grid) {
    json.key("rows").beginArray();
    for (int row = 0; row < grid.rowCount; ++row) {
        json.beginArray();
        for (int col = 0; col < grid.colCount; ++col)
            json.value(grid.cell(col, row));
        json.endArray();
    }
    json.endArray();
}

} // namespace web
