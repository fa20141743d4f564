#pragma once
// The Japanese texts the chart renderers draw (UTF-8).

namespace plot::text {

inline constexpr const char *TitleStart = "階級の最小値=";
inline constexpr const char *TitleWidth = " 幅=";
inline constexpr const char *Mean = "平均値";
inline constexpr const char *Median = "中央値";

} // namespace plot::text
