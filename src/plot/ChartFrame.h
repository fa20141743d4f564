#pragma once
// The frame both chart renderers share (border, title line, axes, scales, unit captions, markers) and the
// chart geometry the plots use, all in extended precision in the order the drawing rules fix.
#include "plot/Canvas.h"
#include "plot/ChartParams.h"
#include "runtime/Extended.h"

#include <cstdint>

namespace plot::detail {

using ext = rt::extended;

// trunc(x) as a position term: the run time's truncation (an error beyond the 64-bit range), then held
// within +-2^40 so that sums of a few such terms cannot overflow 64 bits.
std::int64_t truncTerm(ext x);
// A position sum held within the 32-bit range of the canvas's coordinates.
int clampPos(std::int64_t v);

class ChartFrame {
  public:
    ChartFrame(Canvas &canvas, const ChartParams &para, const ChartRect &rect, const Frequencies &counts);

    // A Y scale of shares of the total (0 to 1) in place of frequencies: grid lines `step` apart up to
    // `steps` x step, with a tenth of a step of headroom, and `caption` above the axis in place of the
    // frequency unit, which shares do not have. Set before drawBeforePlot().
    void useShareScale(ext step, std::int64_t steps, const char *caption);

    // Boundary labels thinned until neighbours stand at least a blank apart (touching numbers read as one,
    // "1011"), rather than merely narrower than a slot. Set before drawBeforePlot().
    void keepLabelsApart() { m_labelsApart = true; }

    // Initial state, border, title line, axes, boundary labels, unit captions, Y scale and grid lines.
    void drawBeforePlot();
    // White brush, then the mean and median markers when they are asked for.
    void drawAfterPlot();

    Canvas &canvas() { return m_canvas; }
    std::int64_t classCount() const { return m_k; }
    // Frequency of class i (1-based); reading beyond the array is the range check error.
    std::int32_t count(std::int64_t i) const;

    // p x S / 100 with the integer product, unrounded.
    static ext P(int percent, std::int64_t size);
    // Horizontal offset from the left edge of slot position s: P(65, W) x s / (k + 1) + P(15, W).
    ext slotX(ext s) const;
    // Horizontal offset from the left edge of the data value v.
    ext valueX(double v) const;
    // Vertical offset from the plot area's top of the frequency v on the scale.
    ext freqY(std::int64_t v) const;
    // The same for a share on the share scale.
    ext shareY(ext share) const;

    // Canvas positions: the plot area's left / top edge plus the truncated offset.
    std::int64_t atX(ext offset) const { return m_left + truncTerm(offset); }
    std::int64_t atY(ext offset) const { return m_top + truncTerm(offset); }
    // The row of the X axis.
    std::int64_t axisRow() const { return atY(P(90, m_height)); }
    std::int64_t width() const { return m_width; }

  private:
    void drawTitle();
    void drawAxes();
    void drawBoundaryLabels();
    void drawUnitCaptions();
    void drawYScale();
    void drawShareScale();
    // Labels at values value(0) .. value(steps) and dotted grid lines above the axis, at offset(value).
    template <class Value, class Offset> void drawScaleSteps(std::int64_t steps, Value value, Offset offset);
    void drawMarkers();

    Canvas &m_canvas;
    const ChartParams &m_para;
    const Frequencies &m_counts;
    std::int64_t m_left;
    std::int64_t m_top;
    std::int64_t m_width;
    std::int64_t m_height;
    std::int64_t m_k;
    std::int64_t m_scaleTop = 0; // G
    ext m_shareStep = 0;         // > 0: the share scale
    std::int64_t m_shareSteps = 0;
    const char *m_shareCaption = "";
    bool m_labelsApart = false;
};

} // namespace plot::detail
