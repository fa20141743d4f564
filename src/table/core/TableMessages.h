#pragma once
// The frequency table's own texts: headings, warnings and the errors of its checks (UTF-8).

namespace table::msg {

inline constexpr const char *NoDataYet = "まず保存データを選んでください";

inline constexpr const char *ClassHeading = "以上　未満"; // a full-width space between the words
inline constexpr const char *FrequencyHeading = "度数";
inline constexpr const char *RelativeHeading = "相対度数(%)";
inline constexpr const char *TotalLabel = "合計";
inline constexpr const char *ClassJoin = "～"; // full-width tilde

// The detailed table.
inline constexpr const char *ClassMarkHeading = "階級値";
inline constexpr const char *RelativeFrequencyHeading = "相対度数";
inline constexpr const char *CumulativeHeading = "累積度数";
inline constexpr const char *CumulativeRelativeHeading = "累積相対度数";
inline constexpr const char *RangeLabel = "範囲";
inline constexpr const char *TableModeLabel = "最頻値（階級値）";
inline constexpr const char *TableMeanLabel = "平均値（度数分布表から）";
inline constexpr const char *ModeJoin = "、";

inline constexpr const char *LargerData = "度数分布表の範囲よりも大きなデータがあります";
inline constexpr const char *SmallerData = "度数分布表の範囲よりも小さなデータがあります";
inline constexpr const char *SmallerAndLargerData =
    "度数分布表の範囲よりも小さなのデータや大きなデータがあります";

inline constexpr const char *StartTooHigh =
    "最初の階級の最小値がデータの最大値（X軸の最大値）より大きすぎます";
inline constexpr const char *TooManyClasses = "階級の数が多すぎます（%d）。階級の幅を大きくしてください";
// Neighbouring boundaries that read the same (1E20 and 1E20 + 1): classes with no width to show or count.
inline constexpr const char *CoincidingBoundaries =
    "階級の幅が小さすぎて、階級の境界が区別できません。階級の幅を大きくしてください";
inline constexpr const char *NegativeWidth = "階級の幅には正の数を入力してください";

} // namespace table::msg
