// Data tables as surveys and spreadsheets write them: separators, quotes, encodings, heading rows, missing
// values, the columns' kinds, the values of one column and the groups of another; and every message.
#include "ErrorOf.h"
#include "data/core/DataTable.h"
#include "runtime/Cp932.h"

#include <gtest/gtest.h>

namespace {

// One text and the table it must give. The expectations are turned by column, as the table stores
// them: columns[1][0] is the second column's field in the first data row, and kinds[1] is that
// column's letter.
struct ReadCase {
    // Becomes the end of the test's name, so GoogleTest needs it unique in the suite and made of
    // letters, digits and underscores.
    const char *name;
    std::string text;
    // Empty and 0 differ. With {} the parser finds the heading rows itself; 0 tells it there are
    // none, so "性別,身長" becomes the first data row and the columns are named 列1 and 列2.
    std::optional<std::size_t> headerRows; // given, or found
    std::size_t foundHeaderRows;
    std::vector<std::string> names;
    std::string kinds;                             // N a number column, C a category column, one letter each
    std::vector<std::vector<std::string>> columns; // each row's text; "" where missing
};

class TableReading : public ::testing::TestWithParam<ReadCase> {};

// Rebuilds names, kinds and fields from the parsed table and compares them whole, so a failure
// prints the full lists and not just the first field that differs.
TEST_P(TableReading, GivesNamesKindsAndFields) {
    const ReadCase &c = GetParam();
    const data::DataTable t = data::parseDataTable(c.text, "t.csv", c.headerRows);
    EXPECT_EQ(t.headerRows, c.foundHeaderRows);
    std::vector<std::string> names;
    std::string kinds;
    std::vector<std::vector<std::string>> columns;
    for (const data::TableColumn &col : t.columns) {
        names.push_back(col.name);
        // A kind other than Number counts as C, so a new kind would need its own letter here.
        kinds += col.kind == data::ColumnKind::Number ? 'N' : 'C';
        std::vector<std::string> texts;
        // The loop goes by the column's own size, and the check after it compares that size with
        // rowCount. A short row must therefore still put a missing field in each column to its
        // right.
        for (std::size_t row = 0; row < col.size(); ++row)
            texts.emplace_back(col.text(row));
        EXPECT_EQ(col.size(), t.rowCount);
        columns.push_back(texts);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(columns, c.columns);
}

// Lets a CP932 case be written as readable UTF-8 in the source. A character that CP932 lacks fails
// the EXPECT, but the function still returns what was converted.
std::string cp932(const std::string &utf8) {
    std::string out;
    EXPECT_TRUE(rt::Utf8ToCp932(utf8, out));
    return out;
}

// Heading rows end where the data begin, and the last one names the columns: in
// heading_rows_with_codes_and_years the years 2024 do not start the data, so 3 rows are heading.
// One word among the values turns the column into C but leaves its row as data, as with 4x.
// Missing marks leave a column a number column, even one without a single value, as column c of
// short_rows_are_missing shows. Trailing separators with nothing under them add no columns, and
// blank lines add no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableReading,
    ::testing::Values(
        ReadCase{"one_heading_row",
                 "組,性別,身長\n1組,男,160.5\n2組,女,152\n",
                 {},
                 1,
                 {"組", "性別", "身長"},
                 "CCN",
                 {{"1組", "2組"}, {"男", "女"}, {"160.5", "152"}}},
        ReadCase{"no_heading", "1,160\n2,150\n", {}, 0, {"列1", "列2"}, "NN", {{"1", "2"}, {"160", "150"}}},
        ReadCase{"heading_rows_with_codes_and_years",
                 "A01,A02,A03\n,2024,2024\n性別,身長,体重\n男,160,50\n女,150,\n",
                 {},
                 3,
                 {"性別", "身長", "体重"},
                 "CNN",
                 {{"男", "女"}, {"160", "150"}, {"50", ""}}},
        ReadCase{"heading_rows_given",
                 "A01,A02\n性別,身長\n男,160\n",
                 2,
                 2,
                 {"性別", "身長"},
                 "CN",
                 {{"男"}, {"160"}}},
        ReadCase{"no_heading_given",
                 "性別,身長\n男,160\n",
                 0,
                 0,
                 {"列1", "列2"},
                 "CC",
                 {{"性別", "男"}, {"身長", "160"}}},
        ReadCase{"missing_marks",
                 "x,y\n1,NA\n-,2\n＊,欠測\n4, \n5,N/A\n",
                 {},
                 1,
                 {"x", "y"},
                 "NN",
                 {{"1", "", "", "4", "5"}, {"", "2", "", "", ""}}},
        ReadCase{"short_rows_are_missing",
                 "a,b,c\n1,2\n3\n",
                 {},
                 1,
                 {"a", "b", "c"},
                 "NNN",
                 {{"1", "3"}, {"2", ""}, {"", ""}}},
        ReadCase{
            "trailing_separators", "a,b,,\n1,2,,\n3,4\n", {}, 1, {"a", "b"}, "NN", {{"1", "3"}, {"2", "4"}}},
        ReadCase{"quotes",
                 "名前,\"メモ, その他\",値\n\"a \"\"b\"\"\",\"1行目\n2行目\",\"3\"\n",
                 {},
                 1,
                 {"名前", "メモ, その他", "値"},
                 "CCN",
                 {{"a \"b\""}, {"1行目\n2行目"}, {"3"}}},
        ReadCase{"line_break_quoted_in_the_heading",
                 "\"身長\n(cm)\",体重\n150,40\n",
                 {},
                 1,
                 {"身長\n(cm)", "体重"},
                 "NN",
                 {{"150"}, {"40"}}},
        ReadCase{"tabs_crlf_bom",
                 "\xEF\xBB\xBF身長\t体重\r\n160\t50\r\n\r\n150\t45\r\n",
                 {},
                 1,
                 {"身長", "体重"},
                 "NN",
                 {{"160", "150"}, {"50", "45"}}},
        ReadCase{"spaces", "  x   y\n 1  2\n3 4\n", {}, 1, {"x", "y"}, "NN", {{"1", "3"}, {"2", "4"}}},
        ReadCase{"cp932",
                 cp932("組,得点\r\n１組,80\r\n２組,～\r\n"),
                 {},
                 1,
                 {"組", "得点"},
                 "CC",
                 {{"１組", "２組"}, {"80", "～"}}},
        ReadCase{"stray_word_deep_in_a_column",
                 "x\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n欠席\n",
                 {},
                 1,
                 {"x"},
                 "C",
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "欠席"}}},
        ReadCase{"typing_slip_stays_data",
                 "身長,体重\n150,40\n152,4x\n160,50\n",
                 {},
                 1,
                 {"身長", "体重"},
                 "NC",
                 {{"150", "152", "160"}, {"40", "4x", "50"}}},
        ReadCase{"equal_names_stay_apart", "点,点\n1,2\n", {}, 1, {"点", "点"}, "NN", {{"1"}, {"2"}}},
        ReadCase{"no_numbers_first_row_names", "性別\n男\n女\n", {}, 1, {"性別"}, "C", {{"男", "女"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// A text that must be refused, with the whole message. The comparison is exact, so a changed
// wording, count or line number fails the case.
struct ErrorCase {
    const char *name;
    std::string text;
    std::optional<std::size_t> headerRows;
    std::string message;
};

class TableErrors : public ::testing::TestWithParam<ErrorCase> {};

// The table is thrown away, because the call has to fail; errorOf gives the failure's message as
// text.
TEST_P(TableErrors, NameTheFileAndTheLine) {
    const ErrorCase &c = GetParam();
    EXPECT_EQ(errorOf([&] { data::parseDataTable(c.text, "t.csv", c.headerRows); }), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableErrors,
    ::testing::Values(
        ErrorCase{"row_wider_than_heading",
                  "a,b\n1,2\n\n3,4,5\n",
                  {},
                  "ファイル \"t.csv\" の 4 行目は値が 3 個あります（見出しは 2 列です）"},
        ErrorCase{"unclosed_quote",
                  "a,b\n1,\"2\n3,4\n",
                  {},
                  "ファイル \"t.csv\" の 2 行目で始まる引用符（\"）が閉じられていません"},
        ErrorCase{"empty", "\n \r\n", {}, "ファイル \"t.csv\" にはデータの行がありません"},
        ErrorCase{"only_a_heading", "a,b\n", 1, "ファイル \"t.csv\" にはデータの行がありません"},
        ErrorCase{"heading_beyond_the_rows", "a,b\n1,2\n", 3,
                  "ファイル \"t.csv\" には 2 行しかないので、見出しを 3 行にはできません"},
        ErrorCase{"too_many_rows",
                  [] {
                      std::string rows = "x\n";
                      // With <= the loop writes one data row more than kTableRowsMost, the
                      // smallest count that must fail. The expected message spells the limit out
                      // as 1000000, so changing the constant means changing the message too.
                      for (std::size_t i = 0; i <= data::kTableRowsMost; ++i)
                          rows += "1\n";
                      return rows;
                  }(),
                  {},
                  "ファイル \"t.csv\" はデータの行が多すぎます（読み込めるのは 1000000 行までです）"},
        ErrorCase{"too_many_columns",
                  std::string("x") + std::string(256, ',') + "\n",
                  {},
                  "ファイル \"t.csv\" の 1 行目は値が 257 個あります（読み込めるのは 256 列までです）"}),
    [](const auto &info) { return std::string(info.param.name); });

// Five data rows, numbered 0 to 4 in the tests below. Row 1 has no travel time, row 2 no height
// and row 3 no sex, so each of the last three columns misses one value. Row 4 writes the class as
// 1.0 to test grouping by value.
const std::string kSurvey = "組,性別,身長,通学時間\n"
                            "1,男,160.5,10\n"
                            "2,女,152.25,\n"
                            "1,女,NA,15\n"
                            "2,,149,5\n"
                            "1.0,男,171,20\n";

TEST(TableColumns, GiveTheLoadsDataSetOfTheirValuesAsWritten) {
    const data::DataTable t = data::parseDataTable(kSurvey, "s.csv");
    // findColumn returns an index counted from 0, so the third heading gives 2.
    const std::size_t height = data::findColumn(t, "身長", "s.csv");
    EXPECT_EQ(height, 2u);
    // No heading is called "4", so the text is taken as a position counted from 1 and gives index
    // 3.
    EXPECT_EQ(data::findColumn(t, "4", "s.csv"), 3u);
    const data::DataSet set = data::columnDataSet(t, height);
    // The NA of row 2 is left out, so four texts remain and their indexes no longer match the
    // table's rows.
    EXPECT_EQ(set.texts, (std::vector<std::string>{"160.5", "152.25", "149", "171"}));
    EXPECT_EQ(set.values, (std::vector<double>{160.5, 152.25, 149, 171}));
    EXPECT_EQ(set.minimum, 149);
    EXPECT_EQ(set.maximum, 171);
    // 160.5 + 152.25 + 149 + 171 = 632.75. These numbers are exact in binary, so a plain
    // comparison is enough.
    EXPECT_EQ(set.sum, 632.75);
    EXPECT_EQ(data::missingIn(t, height), 1u);
    EXPECT_EQ(data::firstNumberColumn(t, "s.csv"), 0u);
    // The third argument names a column to pass over. Without column 0, and with column 1 holding
    // words, the first number column is 2.
    EXPECT_EQ(data::firstNumberColumn(t, "s.csv", 0), 2u);
}

TEST(TableColumns, GroupByFirstAppearanceLeavingMissingOut) {
    const data::DataTable t = data::parseDataTable(kSurvey, "s.csv");
    const data::TableGroups sex = data::groupsOf(t, 1);
    // Rows 0 and 4 hold 男 and rows 1 and 2 hold 女. Row 3 is empty and forms no group; missingRows
    // counts it.
    ASSERT_EQ(sex.groups.size(), 2u);
    EXPECT_EQ(sex.groups[0].name, "男");
    EXPECT_EQ(sex.groups[0].rows, (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(sex.groups[1].name, "女");
    EXPECT_EQ(sex.missingRows, 1u);
    // A number column groups by value: 1 and 1.0 are one class.
    const data::TableGroups classes = data::groupsOf(t, 0);
    ASSERT_EQ(classes.groups.size(), 2u);
    EXPECT_EQ(classes.groups[0].name, "1");
    // The group takes its name from the first spelling met, "1", and row 4 joins it although it is
    // written 1.0.
    EXPECT_EQ(classes.groups[0].rows, (std::vector<std::size_t>{0, 2, 4}));
    // A reference into sex, whose address goes to the calls below as the row filter. Rows 1 and 2
    // pass: row 1 gives 152.25 and row 2 is NA, hence one value and one missing.
    const std::vector<std::size_t> &women = sex.groups[1].rows;
    EXPECT_EQ(data::columnDataSet(t, 2, &women).values, (std::vector<double>{152.25}));
    EXPECT_EQ(data::missingIn(t, 2, &women), 1u);
    EXPECT_TRUE(data::isGroupColumn(t, 1));
}

TEST(TableColumns, RefuseWhatCannotBeAnalysedWithAMessage) {
    std::string many = "番号\n";
    // 21 different numbers, one more than the 20 groups allowed.
    for (int i = 1; i <= 21; ++i)
        many += std::to_string(i) + "\n";
    const data::DataTable numbers = data::parseDataTable(many, "m.csv");
    EXPECT_FALSE(data::isGroupColumn(numbers, 0));
    // 値 has nothing but missing fields. As a column without words it is not refused for its kind,
    // so the messages for it speak of absent values; firstNumberColumn passes over it and finds no
    // column at all.
    const data::DataTable t = data::parseDataTable("性別,値\n男,\n女,NA\n", "s.csv");
    const struct {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { data::findColumn(t, "身長", "s.csv"); },
         "ファイル \"s.csv\" に列 \"身長\" はありません（列: 性別、値）"},
        {[&] { data::findColumn(t, "3", "s.csv"); },
         "ファイル \"s.csv\" に列 \"3\" はありません（列: 性別、値）"},
        {[&] { data::columnDataSet(t, 0); }, "列 \"性別\" は数値の列ではありません（2 行目の '男' "
                                             "は数値ではありません）。数値の列を選んでください"},
        {[&] { data::columnDataSet(t, 1); }, "列 \"値\" には値がありません（欠測値だけです）"},
        {[&] { data::firstNumberColumn(t, "s.csv"); }, "ファイル \"s.csv\" には数値の列がありません"},
        {[&] { data::groupsOf(numbers, 0); },
         "列 \"番号\" には 21 種類の値があります。グループに分けられるのは 20 種類までの列です"},
        {[&] { data::groupsOf(t, 1); }, "列 \"値\" には値がないので、グループに分けられません"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.call), c.message);
}

TEST(TableFiles, AreTheTextTablesAndADataFileIsOneNumberColumn) {
    // The ending is compared without regard to case.
    EXPECT_TRUE(data::isTableFile("a/b.CSV"));
    EXPECT_TRUE(data::isTableFile("b.tsv"));
    EXPECT_TRUE(data::isTableFile("b.txt"));
    EXPECT_FALSE(data::isTableFile("b.dat"));
    EXPECT_FALSE(data::isTableFile("-"));
    // The ending has to be that of the last path component; a folder called x.csv does not make b
    // a table.
    EXPECT_FALSE(data::isTableFile("x.csv/b"));
    // readDataTable also takes a .dat file, which isTableFile refuses. Its lines hold one number
    // each and no heading, so the column gets the made-up name 列1.
    const data::DataTable t = data::readDataTable(KESTRILA_TEST_DATA "/../../examples/heights.dat");
    ASSERT_EQ(t.columns.size(), 1u);
    EXPECT_EQ(t.columns[0].name, "列1");
    EXPECT_EQ(t.columns[0].kind, data::ColumnKind::Number);
    EXPECT_EQ(t.rowCount, 40u);
    EXPECT_EQ(t.columns[0].missingCount(), 0u);
}

} // namespace
