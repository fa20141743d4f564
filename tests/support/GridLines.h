#pragma once
// A grid's cells and a command's output compared line by line: failures show the differing line.
#include "platform/StringGrid.h"

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Each row of the grid as the commands write a row: the cells joined by tabs.
inline std::vector<std::string> gridLines(const platform::StringGrid *grid) {
    std::vector<std::string> out;
    for (int r = 0; r < grid->RowCount(); ++r) {
        std::string line;
        for (int c = 0; c < grid->ColCount(); ++c)
            line += (c ? "\t" : "") + grid->CellText(c, r);
        out.push_back(line);
    }
    return out;
}
