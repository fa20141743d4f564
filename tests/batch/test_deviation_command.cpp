// `kestrila deviation`: the working table of variance and standard deviation as other programs read it (the
// heading, a line per value in the file's order, 合計 and 平均, then 分散 and 標準偏差), its rounding option,
// and the file whose values are all equal.
#include "BatchRun.h"

#include "batch/core/BatchTexts.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using batchtest::Outcome;

namespace {

class DeviationCommand : public ::testing::Test {
  protected:
    std::string write(const char *name, const std::string &bytes) {
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(DeviationCommand, WritesTheTextbooksTable) {
    // In the file's order, not sorted: a pupil finds their own line where it was.
    const Outcome r = batchtest::runBatch({"deviation", write("five.dat", "3\n1\n5\n2\n4\n")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "値\t偏差\t偏差の2乗\t偏差値\n"
                     "3\t0\t0\t50.0\n"
                     "1\t-2\t4\t35.9\n"
                     "5\t2\t4\t64.1\n"
                     "2\t-1\t1\t42.9\n"
                     "4\t1\t1\t57.1\n"
                     "合計\t15\t0\t10\n"
                     "平均\t3\t0\t2\n"
                     "分散\t2\n"
                     "標準偏差\t1.4142135623731\n");
}

TEST_F(DeviationCommand, PlacesRoundTheDeviationsAndTheSpread) {
    // Mean 5/3: deviations -2/3 and 1/3, squares 4/9 and 1/9, variance 2/9, s = √2 / 3 = 0.4714…
    const Outcome r = batchtest::runBatch({"deviation", "--places", "2", write("thirds.dat", "1\n2\n2\n")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "値\t偏差\t偏差の2乗\t偏差値\n"
                     "1\t-0.67\t0.44\t35.9\n"
                     "2\t0.33\t0.11\t57.1\n"
                     "2\t0.33\t0.11\t57.1\n"
                     "合計\t5\t0.00\t0.67\n"
                     "平均\t1.66666666666667\t0.00\t0.22\n"
                     "分散\t0.22\n"
                     "標準偏差\t0.47\n");
}

TEST_F(DeviationCommand, AllValuesEqualGiveNoScoresAndSaySo) {
    const Outcome r = batchtest::runBatch({"deviation", write("same.dat", "4\n4\n")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "値\t偏差\t偏差の2乗\t偏差値\n4\t0\t0\t\n4\t0\t0\t\n合計\t8\t0\t0\n平均\t4\t0\t0\n"
                     "分散\t0\n標準偏差\t0\n");
    EXPECT_EQ(r.err, "すべての値が等しいので標準偏差が 0 になり、偏差値は求められません\n");
}

TEST_F(DeviationCommand, RefusesBadPlacesAndBadData) {
    const std::string five = write("five.dat", "1\n2\n3\n4\n5\n");
    Outcome r = batchtest::runBatch({"deviation", "--places", "5", five});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("kestrila deviation: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(batch::text::DeviationUsage), std::string::npos);
    r = batchtest::runBatch({"deviation", write("bad.dat", "1\nx\n")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("'x'"), std::string::npos) << r.err;
}

} // namespace
