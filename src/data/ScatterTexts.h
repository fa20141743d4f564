#pragma once
// Captions, labels and notes of the scatter plot and correlation window (UTF-8).

namespace analysis::text {

inline constexpr const char *ScatterCaption = "散布図と相関係数";
inline constexpr const char *OpenPairsFile = "ファイルを開く";
inline constexpr const char *OpenTwoDataFiles = "2つのデータファイルを開く";
inline constexpr const char *XColumnLabel = "x の列";
inline constexpr const char *YColumnLabel = "y の列";
// The files of pairs: a column each, separated by commas, tabs or spaces.
inline constexpr const char *PairsFileFilter = "csv, txt, tsv|*.csv;*.txt;*.tsv|すべてのファイル|*.*";
inline constexpr const char *NoPairsYet = "「ファイルを開く」で2列以上のファイルを、または「2つのデータファイ"
                                          "ルを開く」でデータファイルを選んでください";
inline constexpr const char *ScatterPlot = "散布図";
// r to two decimals, then its reading.
inline constexpr const char *CoefficientReading = "相関係数 r = %s（%s）";
inline constexpr const char *DividedByCount = "標準偏差と共分散はデータの個数 n で割っています。";
// The files a pair of data files came from, x first.
inline constexpr const char *TwoFilesShown = "x: %s、y: %s";
inline constexpr const char *ScatterFileName = "散布図";

} // namespace analysis::text
