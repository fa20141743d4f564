#pragma once
// Texts of data tables: the kinds of columns, their listing and the reader's messages (UTF-8). "%s" is a
// file or a column, "%d" a number, in the order they stand.

namespace data::text {

inline constexpr const char *NumberKind = "数値";
inline constexpr const char *CategoryKind = "カテゴリ";
inline constexpr const char *ColumnPrefix = "列"; // columns without a name: 列1, 列2, ...
inline constexpr const char *MissingCount = "欠測値の数";
inline constexpr const char *ColumnsHeading = "番号\t名前\t種類\t値の数\t欠測値の数";

inline constexpr const char *TableUnclosedQuote =
    "ファイル \"%s\" の %d 行目で始まる引用符（\"）が閉じられていません";
inline constexpr const char *TableTooManyFields =
    "ファイル \"%s\" の %d 行目は値が %d 個あります（見出しは %d 列です）";
inline constexpr const char *TableTooManyColumns =
    "ファイル \"%s\" の %d 行目は値が %d 個あります（読み込めるのは 256 列までです）";
inline constexpr const char *TableTooManyRows =
    "ファイル \"%s\" はデータの行が多すぎます（読み込めるのは 1000000 行までです）";
inline constexpr const char *TableNoRows = "ファイル \"%s\" にはデータの行がありません";
inline constexpr const char *TableHeaderRowsBeyond =
    "ファイル \"%s\" には %d 行しかないので、見出しを %d 行にはできません";
inline constexpr const char *TableUnknownColumn = "ファイル \"%s\" に列 \"%s\" はありません（列: %s）";
inline constexpr const char *TableNoNumberColumn = "ファイル \"%s\" には数値の列がありません";
inline constexpr const char *TableCategoryColumn =
    "列 \"%s\" は数値の列ではありません（%d 行目の '%s' は数値ではありません）。数値の列を選んでください";
inline constexpr const char *TableNoValue = "列 \"%s\" には値がありません（欠測値だけです）";
inline constexpr const char *TableTooManyGroups =
    "列 \"%s\" には %d 種類の値があります。グループに分けられるのは 20 種類までの列です";
inline constexpr const char *TableNoGroups = "列 \"%s\" には値がないので、グループに分けられません";

} // namespace data::text
