// Both chart renderers with fuzzed parameters and frequencies, on the recording canvas (text layout on a
// real canvas would take the time).
#include "FuzzInput.h"
#include "RecordingCanvas.h"
#include "plot/Charts.h"
#include "runtime/Error.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    plot::ChartParams p;
    const std::uint8_t kind = input.number<std::uint8_t>();
    p.classStart = input.number<double>();
    p.classWidth = input.number<double>();
    p.dataMin = input.number<double>();
    p.axisMax = input.number<double>();
    p.dataCount = input.number<std::int32_t>();
    // Class counts as the table allows them (at most 10 000), and some beyond the frequencies given.
    p.classCount = input.number<std::int16_t>() % 10001;
    p.yStep = input.number<std::int8_t>();
    p.meanValue = input.number<double>();
    p.medianValue = input.number<double>();
    p.showStats = input.number<std::uint8_t>() & 1;
    const plot::ChartRect rect{input.number<std::int16_t>(), input.number<std::int16_t>(),
                               input.number<std::int16_t>(), input.number<std::int16_t>()};
    p.yUnit = input.text();
    p.xUnit = input.text();
    p.startText = input.text();
    p.widthText = input.text();
    // Frequencies up to 10 000: the work of a scale grows with its number of labels (a frequency of 10^5 at
    // step 1 takes seconds on this recording canvas under the sanitizers, and 2^31 minutes); that is drawing
    // speed, measured by the benchmarks, not a fault this target looks for.
    plot::Frequencies counts;
    while (!input.empty() && counts.size() < 10002)
        counts.push_back(input.number<std::int32_t>() % 10001);
    RecordingCanvas canvas;
    try {
        switch (kind & 3) {
        case 0:
            plot::drawHistogram(canvas, p, rect, counts);
            break;
        case 1:
            plot::drawPolygon(canvas, p, rect, counts);
            break;
        case 2:
            plot::drawRelativePolygon(canvas, p, rect, counts);
            break;
        default:
            plot::drawCumulative(canvas, p, rect, counts);
        }
    } catch (const rt::Error &) {
    }
    return 0;
}
