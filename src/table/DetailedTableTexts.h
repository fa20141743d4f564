#pragma once
// Texts of the detailed frequency table window.
#include "plot/ChartTexts.h"

namespace detailtext {

inline constexpr const char *Caption = "詳しい度数分布表";
inline constexpr const char *MenuCaption = "分析";
inline constexpr const char *PlacesBefore = "小数第";
inline constexpr const char *PlacesAfter = "位まで";
// What screen readers call the decimals spin (its on-screen words frame the number: 小数第 2 位まで).
inline constexpr const char *PlacesName = "相対度数の小数の桁数";
inline constexpr const char *Build = "作成";
inline constexpr const char *ChartGroup = "グラフ";
inline constexpr const char *RelativePolygon = plot::text::RelativePolygon;
inline constexpr const char *Cumulative = plot::text::Cumulative;
inline constexpr const char *ChartName = "グラフ";
// In the chart's place when its classes are too many to label.
inline constexpr const char *TooManyClassesForChart = "階級が多すぎるため，グラフは描けません。";
inline constexpr const char *Copy = "クリップボードへコピー";
inline constexpr const char *Print = "印刷";
inline constexpr const char *PrintPreview = "印刷プレビュー";

} // namespace detailtext
