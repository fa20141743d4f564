/*
 * Puts the charts' contents into words, as one line of text with the parts joined by the Japanese
 * comma. The box plot, the frequencies and the shares have a function each; the latter two name
 * their classes through classText. Nothing is kept between calls.
 */
#include "data/core/ChartDescriptions.h"

#include "data/core/StatisticsTexts.h"
#include "runtime/ExactDecimal.h"
#include "runtime/NumText.h"
#include "table/core/Classes.h"

namespace data {

namespace {

constexpr const char *kComma = "、";

// Reads boundary i + 1 as well, so the callers' loops stop one short of the last boundary.
std::string classText(const std::vector<rt::extended> &boundaries, std::size_t i) {
    return std::string("階級 ") + table::classLabel(boundaries[i], boundaries[i + 1]);
}

} // namespace

std::string boxPlotDescription(const std::string &name, const Summary &s, const Whiskers &w,
                               bool outliersMarked) {
    std::string text = name + "：";
    const std::pair<const char *, double> numbers[] = {
        {text::Minimum, s.minimum},  {text::FirstQuartile, s.q1}, {text::Median, s.median},
        {text::ThirdQuartile, s.q3}, {text::Maximum, s.maximum},  {text::Mean, s.mean}};
    bool first = true;
    for (const auto &[label, value] : numbers) {
        text += (first ? "" : kComma) + std::string(label) + " " + rt::FloatToStr(value);
        first = false;
    }
    if (!outliersMarked)
        return text;
    // The whiskers' ends are told only when there are outliers: 90 and 95 beyond whiskers from 40
    // to 70 end the text with "外れ値 90、95、ひげ 40～70".
    if (w.outliers.empty())
        return text + kComma + "外れ値なし";
    text += std::string(kComma) + "外れ値 ";
    for (std::size_t i = 0; i < w.outliers.size(); ++i)
        text += (i > 0 ? kComma : "") + rt::FloatToStr(w.outliers[i]);
    return text + kComma + "ひげ " + rt::FloatToStr(w.low) + "～" + rt::FloatToStr(w.high);
}

std::string frequenciesDescription(const std::vector<rt::extended> &boundaries,
                                   const std::vector<std::int64_t> &frequencies) {
    std::string text;
    // Three boundaries make two classes, and the shorter list ends the loop. Writing i + 1 <
    // size() instead of i < size() - 1 keeps empty boundaries from wrapping around; they give an
    // empty text.
    for (std::size_t i = 0; i + 1 < boundaries.size() && i < frequencies.size(); ++i)
        text += (i > 0 ? kComma : "") + classText(boundaries, i) + " 度数 " +
                rt::IntToStr(static_cast<long long>(frequencies[i]));
    return text;
}

std::string sharesDescription(const std::string &name, const std::vector<rt::extended> &boundaries,
                              const std::vector<std::int64_t> &frequencies, std::int64_t total, int places) {
    std::string text = name + "：";
    // A total of zero gives "0" for each class, whatever places asks for, and so avoids a share of
    // nothing.
    for (std::size_t i = 0; i + 1 < boundaries.size() && i < frequencies.size(); ++i)
        text += (i > 0 ? kComma : "") + classText(boundaries, i) + " " +
                (total > 0 ? rt::RoundedShare(frequencies[i], total, places) : std::string("0"));
    return text;
}

} // namespace data
