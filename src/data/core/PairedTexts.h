#pragma once
// Texts of two-variable data and the correlation coefficient: messages, labels and readings (UTF-8).

namespace data::text {

// Reading a file of paired values. "%s" is the file.
inline constexpr const char *PairedTooFewColumns =
    "ファイル \"%s\" には列が 2 つ以上必要です（カンマ、タブ、空白のどれかで区切ってください）";
inline constexpr const char *PairedTooFewPairs = "ファイル \"%s\" には組になったデータが 2 組以上必要です";
inline constexpr const char *PairedDifferentLengths =
    "ファイル \"%s\" と \"%s\" のデータの数が違います（%d 個と %d 個）。1 行目どうし、2 "
    "行目どうしを組にするので、"
    "同じ数にしてください";
inline constexpr const char *PairedTooFewDataPairs =
    "ファイル \"%s\" と \"%s\" には 2 組以上のデータが必要です";
// The correlation coefficient.
inline constexpr const char *CorrelationXAllEqual = "x（%s）の値がすべて等しいため、相関係数を求められません";
inline constexpr const char *CorrelationYAllEqual = "y（%s）の値がすべて等しいため、相関係数を求められません";

inline constexpr const char *PairCount = "データ数";
// Rows of a table left out of the pairs because x or y is missing there.
inline constexpr const char *LeftOutRows = "欠測値のため除いた行数";
inline constexpr const char *MeanX = "xの平均値";
inline constexpr const char *MeanY = "yの平均値";
inline constexpr const char *DeviationX = "xの標準偏差";
inline constexpr const char *DeviationY = "yの標準偏差";
inline constexpr const char *Covariance = "共分散";
inline constexpr const char *CorrelationCoefficient = "相関係数";

// What r says, read from its value to two decimals.
inline constexpr const char *StrongPositive = "強い正の相関がある";
inline constexpr const char *StrongNegative = "強い負の相関がある";
inline constexpr const char *Positive = "正の相関がある";
inline constexpr const char *Negative = "負の相関がある";
inline constexpr const char *WeakPositive = "弱い正の相関がある";
inline constexpr const char *WeakNegative = "弱い負の相関がある";
inline constexpr const char *NoCorrelation = "ほとんど相関がない";
inline constexpr const char *CorrelationThresholds =
    "|r| が 0.7 以上: 強い相関、0.4 以上 0.7 未満: 相関がある、"
    "0.2 以上 0.4 未満: 弱い相関、0.2 未満: ほとんど相関がない";

} // namespace data::text
