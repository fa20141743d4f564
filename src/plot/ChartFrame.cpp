/*
 * Draws everything around a chart's plot and turns class positions, data values and frequencies or
 * shares into canvas positions. drawBeforePlot() paints the frame and settles the geometry, the
 * plot itself comes next, and drawAfterPlot() lays the markers over it. Offsets are computed in
 * extended precision as percentages of the plot area, then truncated and added to its left or top
 * edge by atX() and atY(). The title shrinks that area and the frequency scale sets its own top
 * value, so positions taken before drawBeforePlot() can differ from those used afterwards.
 */
#include "plot/ChartFrame.h"

#include "plot/ChartTexts.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <limits>

namespace plot::detail {

std::int64_t truncTerm(ext x) {
    constexpr std::int64_t limit = std::int64_t(1) << 40;
    return std::clamp<std::int64_t>(rt::Trunc(x), -limit, limit);
}

int clampPos(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// The canvas, parameters and counts are held by reference and must outlive the frame. The
// rectangle is copied into 64-bit members, which drawTitle() later changes.
ChartFrame::ChartFrame(Canvas &canvas, const ChartParams &para, const ChartRect &rect,
                       const Frequencies &counts)
    : m_canvas(canvas), m_para(para), m_counts(counts), m_left(rect.left), m_top(rect.top),
      m_width(rect.width), m_height(rect.height), m_k(para.classCount) {}

std::int32_t ChartFrame::count(std::int64_t i) const {
    // The sign is tested first because a negative index would turn into a huge unsigned one.
    // Element 0 is unused, so k classes need k + 1 elements.
    if (i < 0 || static_cast<std::uint64_t>(i) >= m_counts.size())
        rt::raise(msg::RangeError);
    return m_counts[static_cast<std::size_t>(i)];
}

ext ChartFrame::P(int percent, std::int64_t size) {
    // The product is formed in 64-bit integers and only then divided, so P(65, 333) is 21645 / 100
    // = 216.45.
    return static_cast<ext>(percent * size) / 100;
}

ext ChartFrame::slotX(ext s) const {
    // With k = 9 and a width of 1000, slot 0 lies at 150, slot 1 at 215 and slot 10 at 800, short
    // of the axis end at 900.
    return rt::Divide(P(65, m_width) * s, static_cast<ext>(m_k + 1)) + P(15, m_width);
}

ext ChartFrame::valueX(double v) const {
    const ext slots = static_cast<ext>(m_k + 1);
    const ext diff = static_cast<ext>(v) - static_cast<ext>(m_para.classStart);
    // The added 1 / slots puts classStart on slot 1, leaving one empty slot at the left. With
    // start 10, class width 5 and k = 9, the value 20 gives 10 / 50 + 1 / 10 = 0.3, the same place
    // as slotX(3).
    const ext fraction = rt::Divide(diff, slots * static_cast<ext>(m_para.classWidth)) + rt::Divide(1, slots);
    return P(65, m_width) * fraction + P(15, m_width);
}

ext ChartFrame::freqY(std::int64_t v) const {
    // m_scaleTop is 0 until drawYScale() sets it, so this mapping needs drawBeforePlot() to have
    // run with the frequency scale. Zero falls on the X axis at 90 % of the height, m_scaleTop on
    // 10 %.
    const ext share = rt::Divide(static_cast<ext>(v), static_cast<ext>(m_scaleTop));
    return P(90, m_height) - rt::Divide(share * static_cast<ext>(m_height) * 80, 100);
}

// A step above 0 is what selects the share scale. The caption's pointer is kept, not its text, so
// the string must last until drawBeforePlot() has used it.
void ChartFrame::useShareScale(ext step, std::int64_t steps, const char *caption) {
    m_shareStep = step;
    m_shareSteps = steps;
    m_shareCaption = caption;
}

ext ChartFrame::shareY(ext share) const {
    // Step 0.1 with 5 steps gives a top of 0.51, so the grid line at 0.5 stays just below the axis
    // end.
    const ext top = m_shareStep * static_cast<ext>(m_shareSteps) + m_shareStep / 10;
    return P(90, m_height) - rt::Divide(rt::Divide(share, top) * static_cast<ext>(m_height) * 80, 100);
}

void ChartFrame::drawBeforePlot() {
    m_canvas.SetBrushColor(clWhite);
    m_canvas.pen.style = PenStyle::psSolid;
    m_canvas.pen.color = clBlack;
    m_canvas.font.size = 9;

    // The border takes the full rectangle, so it has to come before drawTitle() moves the top edge
    // down.
    m_canvas.Rectangle(clampPos(m_left), clampPos(m_top), clampPos(m_left + m_width),
                       clampPos(m_top + m_height));
    if (!m_para.startText.empty())
        drawTitle();
    drawAxes();
    drawBoundaryLabels();
    drawUnitCaptions();
    if (m_shareStep > 0)
        drawShareScale();
    else
        drawYScale();
}

void ChartFrame::drawAfterPlot() {
    m_canvas.SetBrushColor(clWhite);
    if (m_para.showStats)
        drawMarkers();
}

void ChartFrame::drawTitle() {
    const std::string t =
        std::string(text::TitleStart) + m_para.startText + text::TitleWidth + m_para.widthText;
    const ext halfWidth = static_cast<ext>(m_width) * 0.5L;
    const ext halfText = rt::Divide(m_canvas.TextWidth(t), 2);
    const std::int64_t gap = truncTerm(static_cast<ext>(m_height) * 0.05L);
    m_canvas.TextOut(clampPos(atX(halfWidth - halfText)), clampPos(m_top + gap), t);
    // The plot area is what lies below the title line; its bottom edge stays where it was.
    const std::int64_t th = m_canvas.TextHeight(t);
    // With a height of 400 and a title 15 high, the gap is 20: the top moves down by 35 and the
    // height drops to 365. Each call shrinks the area again, so a frame is drawn once.
    m_top = m_top + th + gap;
    m_height = m_height - th - gap;
}

void ChartFrame::drawAxes() {
    const int yAxisX = clampPos(atX(P(15, m_width)));
    const int foot = clampPos(axisRow());
    m_canvas.MoveTo(yAxisX, clampPos(atY(P(10, m_height))));
    m_canvas.LineTo(yAxisX, foot);
    // Continues from the foot of the Y axis, where the previous LineTo left the position, and
    // paints the corner which that line excluded.
    m_canvas.LineTo(clampPos(atX(P(90, m_width))), foot);
}

void ChartFrame::drawBoundaryLabels() {
    const std::int64_t slotWidth = truncTerm(rt::Divide(P(65, m_width), static_cast<ext>(m_k + 1)));
    const auto boundaryText = [&](std::int64_t j) {
        return rt::FloatToStr(static_cast<ext>(j) * static_cast<ext>(m_para.classWidth) +
                              static_cast<ext>(m_para.classStart));
    };
    int widest = 0;
    for (std::int64_t j = 0; j <= m_k; ++j)
        widest = std::max(widest, m_canvas.TextWidth(boundaryText(j)));
    // Labels are thinned out until the widest one fits into a slot with room to spare (a blank's room when
    // they are to stay apart).
    const int room = m_labelsApart ? widest + m_canvas.TextWidth(" ") : widest;
    // The quotient is truncated and 1 added, so the stride times the slot width always exceeds the
    // room: 45 pixels in slots of 40 give 2, and so do exactly 40.
    const std::int64_t stride =
        truncTerm(rt::Divide(static_cast<ext>(room), static_cast<ext>(slotWidth))) + 1;
    // Keeps the last label within the k + 1 boundaries: k = 9 and stride 2 give 4, hence
    // boundaries 0, 2, 4, 6 and 8.
    const std::int64_t last = truncTerm(rt::Divide(static_cast<ext>(m_k), static_cast<ext>(stride)));
    const std::int64_t top = atY(P(93, m_height));
    for (std::int64_t q = 0; q <= last; ++q) {
        const std::int64_t d = q * stride;
        const std::string s = boundaryText(d);
        const std::int64_t half = truncTerm(rt::Divide(m_canvas.TextWidth(s), 2));
        // Boundary d sits at slot d + 1, matching valueX(), which puts classStart on slot 1.
        m_canvas.TextOut(clampPos(atX(slotX(static_cast<ext>(d + 1))) - half), clampPos(top), s);
    }
}

void ChartFrame::drawUnitCaptions() {
    if (!m_para.xUnit.empty())
        m_canvas.TextOut(clampPos(atX(P(89, m_width))), clampPos(atY(P(92, m_height))),
                         "(" + m_para.xUnit + ")");
    if (m_shareStep > 0)
        m_canvas.TextOut(clampPos(atX(P(11, m_width))), clampPos(atY(P(4, m_height))), m_shareCaption);
    else if (!m_para.yUnit.empty())
        m_canvas.TextOut(clampPos(atX(P(11, m_width))), clampPos(atY(P(4, m_height))),
                         "(" + m_para.yUnit + ")");
}

void ChartFrame::drawYScale() {
    std::int32_t highest = count(1);
    for (std::int64_t i = 2; i <= m_k; ++i)
        highest = std::max(highest, count(i));
    const std::int64_t step = m_para.yStep;
    // The extra step keeps the top grid line above the highest frequency: 23 with step 5 gives 5
    // steps up to 25, while exactly 25 gives 6 steps up to 30.
    const std::int64_t steps = truncTerm(rt::Divide(static_cast<ext>(highest), static_cast<ext>(step))) + 1;
    // Two units of headroom keep the top grid line below the top of the Y axis.
    m_scaleTop = steps * step + 2;

    // Must follow the assignment of m_scaleTop, which freqY() divides by.
    drawScaleSteps(
        steps, [&](std::int64_t i) { return static_cast<ext>(i * step); },
        [&](ext v) { return freqY(static_cast<std::int64_t>(v)); });
}

void ChartFrame::drawShareScale() {
    drawScaleSteps(
        m_shareSteps, [&](std::int64_t i) { return static_cast<ext>(i) * m_shareStep; },
        [&](ext v) { return shareY(v); });
}

template <class Value, class Offset>
void ChartFrame::drawScaleSteps(std::int64_t steps, Value value, Offset offset) {
    m_canvas.pen.style = PenStyle::psDot;
    m_canvas.pen.color = clMedGray;
    const std::int64_t axisX = atX(P(15, m_width));
    const int gridEnd = clampPos(atX(P(90, m_width)));
    for (std::int64_t i = 0; i <= steps; ++i) {
        const ext v = value(i);
        const std::string s = rt::FloatToStr(v);
        const std::int64_t labelWidth = m_canvas.TextWidth(s + " ");
        const std::int64_t y = atY(offset(v));
        // Step 0 falls on the X axis row, so it gets a label but no dotted line over the solid
        // axis.
        if (i >= 1) {
            m_canvas.MoveTo(clampPos(axisX), clampPos(y));
            m_canvas.LineTo(gridEnd, clampPos(y));
        }
        m_canvas.TextOut(clampPos(axisX - labelWidth), clampPos(y - m_canvas.TextHeight(s) / 2), s);
    }
    // Only the style is restored; the pen colour is still clMedGray when drawBeforePlot() returns.
    m_canvas.pen.style = PenStyle::psSolid;
}

void ChartFrame::drawMarkers() {
    const int bottom = clampPos(axisRow());
    const int top = clampPos(atY(P(10, m_height)));
    m_canvas.pen.style = PenStyle::psDot;
    m_canvas.pen.color = clRed;
    // The offset is kept unrounded because the label below subtracts its half width before
    // truncating.
    const ext meanX = valueX(m_para.meanValue);
    const int xm = clampPos(atX(meanX));
    m_canvas.MoveTo(xm, bottom);
    m_canvas.LineTo(xm, top);
    m_canvas.pen.color = clBlue;
    const ext medianX = valueX(m_para.medianValue);
    const int xd = clampPos(atX(medianX));
    m_canvas.MoveTo(xd, bottom);
    m_canvas.LineTo(xd, top);

    m_canvas.font.size = 7;
    m_canvas.font.color = clRed;
    // Both labels are centred with the half width of the mean's label.
    const int hw = m_canvas.TextWidth(text::Mean) / 2;
    m_canvas.TextOut(clampPos(atX(meanX - hw)), clampPos(atY(P(2, m_height))), text::Mean);
    m_canvas.font.color = clBlue;
    m_canvas.TextOut(clampPos(atX(medianX - hw)), clampPos(atY(P(7, m_height))), text::Median);

    m_canvas.pen.style = PenStyle::psSolid;
    // After the markers the pen draws nothing until it is given another colour, and text comes out
    // black. The font size stays at 7.
    m_canvas.pen.color = clNone;
    m_canvas.font.color = clNone;
}

} // namespace plot::detail
