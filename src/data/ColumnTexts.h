#pragma once
// Labels and messages of choosing a loaded table's columns on the windows: the column analysed and the column
// that splits the rows into groups (UTF-8).

namespace analysis::text {

inline constexpr const char *AnalysedColumn = "分析する列";
// A number column in the main window's list: its name, then its count of values.
inline constexpr const char *ColumnWithCount = "%s（%d）";
inline constexpr const char *GroupColumn = "グループに分ける列";
inline constexpr const char *NoGroupColumn = "なし";
// More groups than the comparison shows: the column, its count of groups, the count shown.
inline constexpr const char *FirstGroupsOnly =
    "列「%s」には %d 個のグループがあります。比べられるのは %d 個までなので、最初の %d 個だけを示しています。"
    "ほかのグループを見るには、グループの少ない列を選ぶか、表を分けて読み込んでください";
// The scatter window: the pairs of the table the main window loaded.
inline constexpr const char *UseLoadedTable = "読み込んだ表を使う";

} // namespace analysis::text
