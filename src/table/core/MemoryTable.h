#pragma once
// In-memory stand-ins for the windows around a table build: inputs given as plain fields and a grid of text
// cells that records the warnings. Used by the command-line commands and by tests.
#include "table/core/FrequencyTable.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace table {

struct MemoryInputs : TableInputs {
    std::string classStart, classWidth = "5", dataCount, minimum, maximum, axisMax, xUnitText, yUnitText;
    bool relative = false;
    std::string path;
    // The order in which the build asked for its inputs (names of the fields).
    std::vector<std::string> reads;

    std::string classStartText() override { return note("classStart", classStart); }
    std::string classWidthText() override { return note("classWidth", classWidth); }
    std::string dataCountText() override { return note("dataCount", dataCount); }
    std::string minimumText() override { return note("minimum", minimum); }
    std::string maximumText() override { return note("maximum", maximum); }
    std::string axisMaxText() override { return note("axisMax", axisMax); }
    std::string xUnit() override { return note("xUnit", xUnitText); }
    std::string yUnit() override { return note("yUnit", yUnitText); }
    bool withRelative() override {
        reads.emplace_back("relative");
        return relative;
    }
    std::string dataFilePath() override { return note("path", path); }

  private:
    std::string note(const char *name, const std::string &value) {
        reads.emplace_back(name);
        return value;
    }
};

// A text grid with the table grid's start state: 2 columns, 5 rows, 193 x 129 pixels.
class MemoryGrid : public TableOutput {
  public:
    int colCount = 2;
    int rowCount = 5;
    int width = 193;
    int height = 129;
    std::map<std::pair<int, int>, std::string> cells; // (col, row) -> text
    std::vector<std::string> warnings;
    // Called while a warning is "open", after it was recorded.
    std::function<void(const std::string &)> onWarning;

    void setColCount(int n) override { colCount = n < 1 ? 1 : n; }
    void setWidth(int pixels) override { width = pixels; }
    void setRowCount(int n) override { rowCount = n < 1 ? 1 : n; }
    void setHeight(int pixels) override { height = pixels; }
    void setCell(int col, int row, const std::string &text) override { cells[{col, row}] = text; }
    std::string cell(int col, int row) const override {
        const auto it = cells.find({col, row});
        return it == cells.end() ? std::string() : it->second;
    }
    void warning(const std::string &text) override {
        warnings.push_back(text);
        if (onWarning)
            onWarning(text);
    }
};

} // namespace table
