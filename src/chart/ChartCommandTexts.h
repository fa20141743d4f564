#pragma once
// Captions of the chart saved as an image and of the print previews (UTF-8).

namespace chartcmd {

inline constexpr const char *SaveImageCaption = "グラフを画像で保存…";
// One pair per format, in the order of chart::ImageFormat; the suffix of the pair chosen is added to a name
// typed without one.
inline constexpr const char *SaveImageFilter = "PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf";
inline constexpr const char *SaveImageSuffixes[] = {"png", "svg", "pdf"};

// Named after the print item each one shows.
inline constexpr const char *PreviewWindowCaption = "フォーム全体の印刷プレビュー";
inline constexpr const char *PreviewChartCaption = "ヒストグラムの印刷プレビュー";
// The whole window's print scaled to the page's width (off: one pixel of the window is one dot of the
// printer).
inline constexpr const char *FitToPageCaption = "用紙に合わせる";

} // namespace chartcmd
