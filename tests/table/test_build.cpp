// The table build on in-memory inputs and grid, as the command-line commands run it: the order in which
// inputs are read, reading stops, file texts in messages, nested builds.
#include "runtime/Error.h"
#include "table/core/FrequencyTable.h"
#include "table/core/MemoryTable.h"
#include "table/core/TableMessages.h"

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class BuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        in.path = writeData("data.dat", "3\n5\n5\n7\n10\n12\n");
        in.classStart = "0";
        in.classWidth = "5";
        in.dataCount = "6";
        in.minimum = "3";
        in.maximum = "12";
    }
    std::string writeData(const char *name, const std::string &bytes) {
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string build() {
        try {
            table::BuildFrequencyTable(in, grid);
        } catch (const rt::Error &e) {
            return e.what();
        }
        return {};
    }
    // Column texts of rows 0 .. rowCount - 1, "a|b|c".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int r = 0; r < grid.rowCount; ++r)
            out.push_back(grid.cell(0, r) + "|" + grid.cell(1, r) + "|" + grid.cell(2, r));
        return out;
    }

    QTemporaryDir dir;
    table::MemoryInputs in;
    table::MemoryGrid grid;
};

TEST_F(BuildTest, ReadsEachInputWhenItsStepComes) {
    in.relative = true;
    EXPECT_EQ(build(), "");
    const std::vector<std::string> order = {"classStart", "classStart", "classWidth", "dataCount",
                                            "minimum",    "axisMax",    "maximum",    "xUnit",
                                            "yUnit",      "path",       "relative"};
    EXPECT_EQ(in.reads, order);

    // With an X-axis maximum the statistics maximum is never read; with no data nothing but the start is.
    in.reads.clear();
    in.axisMax = "8";
    EXPECT_EQ(build(), "");
    EXPECT_EQ(std::count(in.reads.begin(), in.reads.end(), "maximum"), 0);
    in.reads.clear();
    in.classStart.clear();
    in.classWidth.clear();
    EXPECT_EQ(build(), "");
    EXPECT_EQ(in.reads, std::vector<std::string>{"classStart"});
    EXPECT_EQ(grid.warnings.back(), table::msg::NoDataYet);
}

TEST_F(BuildTest, StopsReadingAfterDataCountValues) {
    // The line after the third value is no number; it is never converted.
    in.path = writeData("more.dat", "3\n5\n5\nabc\n");
    in.dataCount = "3";
    in.maximum = "5";
    EXPECT_EQ(build(), "");
    EXPECT_EQ(rows(), (std::vector<std::string>{"以上　未満|度数|", "0～5|1|", "5～10|2|", "合計|3|100.0"}));
    // A count of -1 reads no value at all; its percentages are 0 / -1.
    in.dataCount = "-1";
    EXPECT_EQ(build(), "");
    EXPECT_EQ(rows(), (std::vector<std::string>{"以上　未満|度数|", "0～5|0|", "5～10|0|", "合計|0|0.0"}));
}

TEST_F(BuildTest, ALineThatIsNoNumberIsNamedInTheMessageAsText) {
    // "５" (full-width five) in the file's code page CP932 is 0x82 0x54.
    in.path = writeData("fullwidth.dat", "3\n\x82\x54\n");
    EXPECT_EQ(build(), "'５' は浮動小数点数ではありません");
    in.path = writeData("letters.dat", "3\n5 kg\n");
    EXPECT_EQ(build(), "'5 kg' は浮動小数点数ではありません");
}

TEST_F(BuildTest, AHugeDataCountNeedsNoRoomForItsEmptySlots) {
    in.dataCount = "2147483647";
    in.relative = true;
    EXPECT_EQ(build(), "");
    // All but 6 slots hold 0, in the class 0～5.
    EXPECT_EQ(grid.cell(1, 1), "2147483642");
    EXPECT_EQ(grid.cell(2, 1), "100.0");
    EXPECT_EQ(grid.cell(1, 4), "2147483647");
}

TEST_F(BuildTest, ABuildRunInsideTheRangeWarningLeavesTheSameCells) {
    in.classStart = "4";
    in.classWidth = "0.5";
    in.relative = true;
    table::MemoryGrid plain;
    table::BuildFrequencyTable(in, plain);
    ASSERT_EQ(plain.warnings, std::vector<std::string>{table::msg::SmallerData});

    int depth = 0;
    grid.onWarning = [&](const std::string &) {
        if (depth++ == 0)
            table::BuildFrequencyTable(in, grid);
    };
    EXPECT_EQ(build(), "");
    EXPECT_EQ(grid.warnings.size(), 2u);
    EXPECT_EQ(grid.cells, plain.cells);
    EXPECT_EQ(std::tie(grid.colCount, grid.rowCount, grid.width, grid.height),
              std::tie(plain.colCount, plain.rowCount, plain.width, plain.height));
    EXPECT_EQ(grid.width, 235);
}

} // namespace
