#include "kihongraph/kihongraph.h"

namespace kg {

// The renderers are filled in by the chart rendering work.
void DrawHistogram(TCanvas &, histpara, GraphRect, const countdata &) {}
void DrawPolygon(TCanvas &, histpara, GraphRect, const countdata &) {}

} // namespace kg
