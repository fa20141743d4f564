#pragma once
// Texts of two-variable data and the correlation coefficient: messages, labels and readings (UTF-8).

namespace data::text {

// Reading a file of paired values. "%s" is the file, "%d" line and column numbers, in that order; a field's
// error ends with the load's own message for it (no number, or beyond the double range).
inline constexpr const char *PairedFieldError = "ファイル \"%s\" の %d 行目、%d 列目: %s";
inline constexpr const char *PairedTooFewFields =
    "ファイル \"%s\" の %d 行目は値が %d 個しかありません（%d 列必要です）";
inline constexpr const char *PairedTooManyFields =
    "ファイル \"%s\" の %d 行目は値が %d 個あります（%d 列のはずです）";
inline constexpr const char *PairedTooFewColumns =
    "ファイル \"%s\" には列が 2 つ以上必要です（カンマ、タブ、空白のどれかで区切ってください）";
inline constexpr const char *PairedTooFewPairs = "ファイル \"%s\" には組になったデータが 2 組以上必要です";
inline constexpr const char *PairedUnknownColumn =
    "ファイル \"%s\" に列 \"%s\" はありません（列の名前か、1 から始まる列の番号で指定してください）";
inline constexpr const char *PairedDifferentLengths =
    "ファイル \"%s\" と \"%s\" のデータの数が違います（%d 個と %d 個）。1 行目どうし、2 "
    "行目どうしを組にするので、"
    "同じ数にしてください";
inline constexpr const char *PairedTooFewDataPairs =
    "ファイル \"%s\" と \"%s\" には 2 組以上のデータが必要です";
// Columns of a file without a heading row: 列1, 列2, ...
inline constexpr const char *PairedColumnPrefix = "列";

// The correlation coefficient.
inline constexpr const char *CorrelationXAllEqual = "x（%s）の値がすべて等しいため、相関係数を求められません";
inline constexpr const char *CorrelationYAllEqual = "y（%s）の値がすべて等しいため、相関係数を求められません";

inline constexpr const char *PairCount = "データ数";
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
