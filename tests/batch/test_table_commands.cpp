// The commands on tables of many columns: `columns`, a column chosen with --column giving exactly what the
// command gives for a data file of that column's values, the groups of --by, and the messages of choices
// that cannot be analysed.
#include "BatchRun.h"

#include "runtime/Cp932.h"

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using batchtest::Outcome;

namespace {

// A class survey as a spreadsheet saves it: a row of item codes above the names, CP932, CR LF, a quoted
// field, empty cells and marks of missing values.
const std::string kSurvey = "Q1,Q2,Q3,Q4,Q5\r\n"
                            "組,性別,身長,\"通学時間（分）\",メモ\r\n"
                            "1,男,160.5,10,\r\n"
                            "2,女,152.25,,\"かぜ, 欠席\"\r\n"
                            "1,女,NA,15,\r\n"
                            "2,,149,5,\r\n"
                            "1,男,171,20,\r\n"
                            "3,女,155,-,\r\n";

class TableCommands : public ::testing::Test {
  protected:
    std::string write(const char *name, const std::string &bytes) {
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string survey() {
        std::string bytes;
        EXPECT_TRUE(rt::Utf8ToCp932(kSurvey, bytes));
        return write("survey.csv", bytes);
    }
    QTemporaryDir dir;
};

Outcome run(const std::vector<std::string> &args) {
    return batchtest::runBatch(args);
}

TEST_F(TableCommands, ColumnsListsNamesKindsValuesAndMissing) {
    const Outcome r = run({"columns", survey()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "番号\t名前\t種類\t値の数\t欠測値の数\n"
                     "1\t組\t数値\t6\t0\n"
                     "2\t性別\tカテゴリ\t5\t1\n"
                     "3\t身長\t数値\t5\t1\n"
                     "4\t通学時間（分）\t数値\t4\t2\n"
                     "5\tメモ\tカテゴリ\t1\t5\n");
    // Told that only the first row heads the table, the names row is data and every column a category.
    const Outcome one = run({"columns", survey(), "--header-rows", "1"});
    EXPECT_EQ(one.out.substr(0, one.out.find('\n', one.out.find('\n') + 1)),
              "番号\t名前\t種類\t値の数\t欠測値の数\n"
              "1\tQ1\tカテゴリ\t7\t0");
    // A data file is one number column without a heading.
    const Outcome dat = run({"columns", write("h.dat", "1\n2.5\n")});
    EXPECT_EQ(dat.out, "番号\t名前\t種類\t値の数\t欠測値の数\n1\t列1\t数値\t2\t0\n");
}

// Every command of one data set, on a column, gives byte for byte what it gives on a data file of the
// column's values as they are written in the table.
TEST_F(TableCommands, AColumnGivesWhatADataFileOfItsValuesGives) {
    const std::string table = survey();
    const std::string dat = write("height.dat", "160.5\n152.25\n149\n171\n155\n");
    const std::vector<std::vector<std::string>> commands = {
        {"stats"},
        {"table", "--start", "145", "--width", "5"},
        {"table", "--detail", "--start", "145", "--width", "10", "--places", "3"},
        {"deviation", "--places", "2"},
        {"chart", "--start", "145", "--width", "5", "--markers", "--kind", "polygon", "-o", "-"},
        {"chart", "--kind", "dotplot", "-o", "-", "--format", "svg"},
    };
    for (const auto &command : commands) {
        std::vector<std::string> onTable{command.front(), table, "--column", "身長"};
        onTable.insert(onTable.end(), command.begin() + 1, command.end());
        std::vector<std::string> onDat{command.front(), dat};
        onDat.insert(onDat.end(), command.begin() + 1, command.end());
        const Outcome a = run(onTable), b = run(onDat);
        EXPECT_EQ(a.status, 0) << command.front() << ": " << a.err;
        EXPECT_EQ(a.out, b.out) << command.front();
        EXPECT_EQ(a.err, b.err) << command.front();
    }
    // By number too, and a table's first number column when none is chosen.
    EXPECT_EQ(run({"stats", table, "--column", "3"}).out, run({"stats", dat}).out);
    EXPECT_EQ(run({"stats", table}).out, run({"stats", write("class.dat", "1\n2\n1\n2\n1\n3\n")}).out);
}

TEST_F(TableCommands, SummaryAddsMissingValuesAndSplitsByGroups) {
    const std::string table = survey();
    Outcome r = run({"summary", table, "--column", "身長", "--by", "性別"});
    EXPECT_EQ(r.status, 0) << r.err;
    // 男: 160.5, 171; 女: 152.25, 155 and one missing; the row without a 性別 (149) is in no group.
    EXPECT_EQ(r.out, "項目\t男\t女\n"
                     "データ数\t2\t2\n"
                     "欠測値の数\t0\t1\n"
                     "最小値\t160.5\t152.25\n"
                     "第1四分位数\t160.5\t152.25\n"
                     "中央値\t165.75\t153.625\n"
                     "第3四分位数\t171\t155\n"
                     "最大値\t171\t155\n"
                     "範囲\t10.5\t2.75\n"
                     "四分位範囲\t10.5\t2.75\n"
                     "平均値\t165.75\t153.625\n"
                     "分散\t27.5625\t1.890625\n"
                     "標準偏差\t5.25\t1.375\n");
    // Without groups the column's name heads it; a data file beside a table shows no missing value.
    r = run({"summary", table, "--column", "通学時間（分）"});
    EXPECT_EQ(r.out.substr(0, r.out.find("最小値")), "項目\t通学時間（分）\nデータ数\t4\n欠測値の数\t2\n");
    r = run({"summary", table, write("b.dat", "1\n2\n"), "--column", "1"});
    EXPECT_EQ(r.out.substr(0, r.out.find("最小値")),
              "項目\tsurvey（組）\tb\nデータ数\t6\t2\n欠測値の数\t0\t0\n");
    // A group column of numbers: 組 1, 2, 3 in order of first appearance.
    r = run({"summary", table, "--column", "身長", "--by", "組"});
    EXPECT_EQ(r.out.substr(0, r.out.find("最小値")),
              "項目\t1\t2\t3\nデータ数\t2\t2\t1\n欠測値の数\t1\t0\t0\n");
}

TEST_F(TableCommands, BoxPlotsByGroupTakeARowEach) {
    const std::string out = dir.filePath(QStringLiteral("box.png")).toStdString();
    const Outcome r = run({"boxplot", survey(), "--column", "身長", "--by", "組", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    const QImage image(QString::fromStdString(out));
    EXPECT_EQ(image.width(), 480);
    EXPECT_EQ(image.height(), 48 + 48 * 3);
}

TEST_F(TableCommands, ChoicesThatCannotBeAnalysedSayWhy) {
    const std::string table = survey();
    std::string many = "番号,値\n";
    for (int i = 1; i <= 21; ++i)
        many += std::to_string(i) + "," + std::to_string(i) + "\n";
    const std::string manyGroups = write("many.csv", many);
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"stats", table, "--column", "体重"},
         "ファイル \"" + table +
             "\" に列 \"体重\" はありません（列: 組、性別、身長、通学時間（分）、メモ）.\n"},
        {{"table", table, "--column", "性別"},
         "列 \"性別\" は数値の列ではありません（3 行目の '男' "
         "は数値ではありません）。数値の列を選んでください.\n"},
        {{"summary", manyGroups, "--by", "番号"},
         manyGroups +
             ": 列 \"番号\" には 21 種類の値があります。グループに分けられるのは 20 種類までの列です.\n"},
        {{"deviation", write("empty.csv", "a,b\n1,\n2,NA\n"), "--column", "b"},
         "列 \"b\" には値がありません（欠測値だけです）.\n"},
        {{"summary", write("ragged.csv", "a,b\n1,2\n3,4,5\n")},
         dir.filePath(QStringLiteral("ragged.csv")).toStdString() + ": ファイル \"" +
             dir.filePath(QStringLiteral("ragged.csv")).toStdString() +
             "\" の 3 行目は値が 3 個あります（見出しは 2 列です）.\n"},
    };
    for (const auto &c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
    const Outcome usage = run({"stats", table, "--by", "性別"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(run({"columns", table, "--header-rows", "x"}).status, 2);
}

TEST_F(TableCommands, CorrelationLeavesOutRowsWithAMissingValueAndCountsThem) {
    const Outcome r = run({"correlation", survey(), "--x", "身長", "--y", "通学時間（分）"});
    EXPECT_EQ(r.status, 0) << r.err;
    // (160.5, 10), (171, 20), (149, 5) are paired; three rows lack one of the two.
    EXPECT_EQ(r.out.substr(0, r.out.find("xの平均値")), "データ数\t3\n欠測値のため除いた行数\t3\n");
}

} // namespace
