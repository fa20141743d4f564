#pragma once
// Captions and messages of the analysis windows: box plot, comparison, dot plot, variance (UTF-8).

namespace analysis::text {

inline constexpr const char *QuartilesCaption = "箱ひげ図と四分位数";
inline constexpr const char *ComparisonCaption = "データの比較";
inline constexpr const char *DotPlotCaption = "ドットプロット";
inline constexpr const char *DeviationCaption = "分散と標準偏差";
inline constexpr const char *ShowOutliers = "外れ値を示す";
// The charts' names, as their descriptions for screen readers begin.
inline constexpr const char *BoxPlot = "箱ひげ図";
inline constexpr const char *RelativeLines = "相対度数の折れ線";
// The rule the check box applies, told where it is chosen.
inline constexpr const char *OutliersRule =
    "第1四分位数−1.5×四分位範囲 以下、または第3四分位数＋1.5×四分位範囲 以上の値を外れ値として○で示します";

// Pop-up menu items of the charts and summary tables.
inline constexpr const char *CopyPicture = "図をクリップボードへコピー";
inline constexpr const char *CopySummary = "要約をタブ区切りでコピー";
inline constexpr const char *Print = "印刷…";
inline constexpr const char *SaveImage = "画像で保存…";

// The comparison window.
inline constexpr const char *AddFiles = "データを追加…";
inline constexpr const char *Remove = "削除";
inline constexpr const char *NameHeading = "名前";
inline constexpr const char *ClassStartLabel = "最初の階級の最小値";
inline constexpr const char *ClassWidthLabel = "階級の幅";
inline constexpr const char *NoSetsYet = "「データを追加…」でデータファイルを選んでください";
// A file that does not load: its name, then the load's message.
inline constexpr const char *CannotLoad = "「%s」を読み込めません: %s";
// Sets with values outside the shared classes, in the words of the table build's warnings; %s: the sets'
// names, each in 「」.
inline constexpr const char *SetsWithSmallerData = "%sには、階級の範囲よりも小さなデータがあります";
inline constexpr const char *SetsWithLargerData = "%sには、階級の範囲よりも大きなデータがあります";
inline constexpr const char *SetsWithSmallerAndLargerData =
    "%sには、階級の範囲よりも小さなデータや大きなデータがあります";
inline constexpr const char *TooManySets =
    "比較できるデータは %d 個までです。次のファイルは追加していません:";

// The dot plot window: the marked values under the chart, each name with its number (and the unit), the
// names apart by an ideographic space and several modes by 、.
inline constexpr const char *MarkSeparator = "\u3000";
inline constexpr const char *ModeSeparator = "、";
inline constexpr const char *NoMode = "なし";

// The variance window: the working table's headings, the spread under it and how both are found.
inline constexpr const char *ValueHeading = "値 x";
inline constexpr const char *DeviationHeading = "偏差 x − x̄";
inline constexpr const char *SquaredDeviationHeading = "偏差の2乗 (x − x̄)²";
inline constexpr const char *VarianceIs = "分散 s² = %s";
inline constexpr const char *StandardDeviationIs = "標準偏差 s = %s";
inline constexpr const char *SpreadRule =
    "分散は偏差の2乗の平均（データの個数 n で割る）、標準偏差は分散の正の平方根です。";
inline constexpr const char *StandardScoreRule =
    "偏差値 = 50 + 10 ×（値 − 平均値）÷ 標準偏差。小数第1位に四捨五入しています。";
inline constexpr const char *CopyTable = "表をタブ区切りでコピー";

// File names proposed by the save dialogs (the format's suffix is added).
inline constexpr const char *BoxPlotFileName = "箱ひげ図";
inline constexpr const char *ComparisonFileName = "データの比較";
inline constexpr const char *DotPlotFileName = "ドットプロット";

} // namespace analysis::text
