#pragma once
// The Japanese texts the chart renderers draw (UTF-8).

namespace plot::text {

inline constexpr const char *TitleStart = "階級の最小値=";
inline constexpr const char *TitleWidth = " 幅=";
inline constexpr const char *Mean = "平均値";
inline constexpr const char *Median = "中央値";
inline constexpr const char *Mode = "最頻値";
// Captions of the Y axes of the analysis charts.
inline constexpr const char *Frequency = "度数";
inline constexpr const char *RelativeFrequency = "相対度数";
inline constexpr const char *CumulativeRelativeFrequency = "累積相対度数";
// The names of the chart kinds.
inline constexpr const char *Histogram = "ヒストグラム";
inline constexpr const char *Polygon = "度数多角形";
inline constexpr const char *RelativePolygon = "相対度数の多角形";
inline constexpr const char *Cumulative = "累積相対度数の折れ線";
inline constexpr const char *DotPlot = "ドットプロット";
inline constexpr const char *Scatter = "散布図";

} // namespace plot::text
