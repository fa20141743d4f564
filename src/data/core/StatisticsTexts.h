#pragma once
// Labels of the statistics table (UTF-8).

namespace data::text {

inline constexpr const char *Minimum = "最小値";
inline constexpr const char *Maximum = "最大値";
inline constexpr const char *Mean = "平均値";
inline constexpr const char *Median = "中央値";
inline constexpr const char *Mode = "最頻値";

} // namespace data::text
