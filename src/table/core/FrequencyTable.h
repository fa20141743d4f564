#pragma once
// The frequency table build: reads its inputs through TableInputs at the moment each is needed and writes
// the grid through TableOutput step by step, so a failure leaves exactly what was written before it. The
// main window's button and the command-line commands run this one routine.
#include "runtime/Extended.h"

#include <cstdint>
#include <string>
#include <vector>

namespace table {

// Where the build reads from. Each text is read when the build needs it, never earlier.
class TableInputs {
  public:
    virtual ~TableInputs() = default;
    virtual std::string classStartText() = 0; // first-class lower bound
    virtual std::string classWidthText() = 0;
    virtual std::string dataCountText() = 0;
    virtual std::string minimumText() = 0; // statistics, minimum
    virtual std::string maximumText() = 0; // statistics, maximum
    virtual std::string axisMaxText() = 0; // X-axis maximum of the chart options; empty when not set
    virtual std::string xUnit() = 0;
    virtual std::string yUnit() = 0;
    virtual bool withRelative() = 0;        // "相対度数付き"
    virtual std::string dataFilePath() = 0; // as the file system spells it
    // The value lines as the load read them, when the caller keeps them (a pipe cannot be read twice, and a
    // file replaced in between must not give another table); null: the build reads the file again.
    virtual const std::vector<std::string> *dataLines() { return nullptr; }
};

// Where the build writes to: the table grid and the warning box.
class TableOutput {
  public:
    virtual ~TableOutput() = default;
    virtual void setColCount(int n) = 0;
    virtual void setWidth(int pixels) = 0;
    virtual void setRowCount(int n) = 0;
    virtual void setHeight(int pixels) = 0;
    virtual void setCell(int col, int row, const std::string &text) = 0;
    // The relative column is computed from the frequencies as the grid holds them.
    virtual std::string cell(int col, int row) const = 0;
    // A modal warning; the build goes on when it is closed.
    virtual void warning(const std::string &text) = 0;
};

struct BuildResult {
    bool built = false;          // false: ended at the "no data" warning
    std::int32_t classCount = 0; // valid when built
    // What the rows were written from, valid when built: B(0) .. B(classCount) and each class's frequency.
    std::vector<rt::extended> boundaries;
    std::vector<std::int64_t> frequencies;
    std::int64_t total = 0;
};

// Grid widths: 2 columns, 3 columns, and the room for the vertical scroll bar above 10 classes.
inline constexpr int kWidthTwoColumns = 150;
inline constexpr int kWidthThreeColumns = 215;
inline constexpr int kScrollBarRoom = 20;

// Builds the table. Errors (rt::Error) leave the build at the failing step with the grid as written so far.
BuildResult BuildFrequencyTable(TableInputs &in, TableOutput &out);

} // namespace table
