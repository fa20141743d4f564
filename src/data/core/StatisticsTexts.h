#pragma once
// Labels of the statistics table and of the summary table (UTF-8).

namespace data::text {

inline constexpr const char *Minimum = "最小値";
inline constexpr const char *Maximum = "最大値";
inline constexpr const char *Mean = "平均値";
inline constexpr const char *Median = "中央値";
inline constexpr const char *Mode = "最頻値";

// The summary table of quartiles.
inline constexpr const char *Count = "データ数";
inline constexpr const char *FirstQuartile = "第1四分位数";
inline constexpr const char *ThirdQuartile = "第3四分位数";
inline constexpr const char *Range = "範囲";
inline constexpr const char *InterquartileRange = "四分位範囲";
inline constexpr const char *SummaryHeading = "項目";
inline constexpr const char *Variance = "分散";
inline constexpr const char *StandardDeviation = "標準偏差";

// The working table of variance and standard deviation.
inline constexpr const char *Value = "値";
inline constexpr const char *Deviation = "偏差";
inline constexpr const char *SquaredDeviation = "偏差の2乗";
inline constexpr const char *StandardScore = "偏差値";
inline constexpr const char *Total = "合計";
inline constexpr const char *Average = "平均";
inline constexpr const char *NoStandardScore =
    "すべての値が等しいので標準偏差が 0 になり、偏差値は求められません";

} // namespace data::text
