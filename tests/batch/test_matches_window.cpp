// The command-line commands against the windows: one set of inputs feeds both, and the statistics, the
// table's cells and warnings, and the chart's pixels must agree.
#include "BatchRun.h"
#include "WindowFixture.h"

#include "platform/Controls.h"
#include "platform/SpinField.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

using batchtest::Outcome;
using platform::qs;

namespace {

// One data file and the settings of a table or a chart; nullptr leaves a field as the load leaves it.
struct Case {
    // Cases are filled by position or by designators, which C++ wants in declaration order, so
    // moving a field here means changing the lists below.
    const char *name;
    const char *data;
    const char *start = nullptr;
    const char *width = nullptr;
    const char *xmax = nullptr;
    bool relative = false;
    const char *xunit = nullptr;
    const char *yunit = nullptr;
    // Chart only.
    const char *kind = nullptr; // "histogram" or "polygon"
    // A negative step means not given: setFields() leaves the spin field alone and options() adds
    // no --ystep. Zero would be passed on as a real setting.
    int ystep = -1;
    bool markers = false;
    bool title = false;
};

// GoogleTest makes this part of the test's name, so each case in a suite needs its own name of
// letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<Case> &info) {
    return info.param.name;
}
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

// In classes of 5 from 0 the counts are 1, 3 and 2; both fives and the 10 lie on a boundary and
// belong to the class above it.
const char *const kWorked = "3\n5\n5\n7\n10\n12\n";
// Sixteen values, one of them alone in its class: 6.25 % shows 6.3.
const char *const kSixteen = "1\n6\n6\n6\n6\n6\n6\n6\n11\n11\n11\n11\n11\n11\n11\n11\n";
// Unsorted, with a negative value, decimals and repeats, from -3 to 40.
const char *const kSpread = "12.5\n-3\n40\n7.25\n7.25\n19\n33\n28\n2\n2\n2\n15\n";

class MatchesWindow : public WindowFixture {
  protected:
    // The file answer has to be in place before loadData() asks for it.
    QString load(const Case &c) {
        const QString path = writeFile(QStringLiteral("data.dat"), c.data);
        scripted.fileAnswers = {path};
        app->loadData();
        return path;
    }

    // The window's fields set as the command's options say.
    static void setFields(const Case &c) {
        // Call this after load(), whose values stay in each field that the case leaves null.
        // options() leaves out the same settings, so the command's defaults are tested against the
        // window's.
        if (c.start)
            app->mainWindow->classStartEdit->setText(qs(c.start));
        if (c.width)
            app->mainWindow->classWidthEdit->setText(qs(c.width));
        if (c.xmax)
            app->optionsWindow->xMaxEdit->setText(qs(c.xmax));
        // A check box has no unset state here: false clears it, matching the option's absence on
        // the command line.
        app->mainWindow->relativeCheck->setChecked(c.relative);
        if (c.xunit)
            app->optionsWindow->xUnitEdit->setText(qs(c.xunit));
        if (c.yunit)
            app->optionsWindow->yUnitEdit->setText(qs(c.yunit));
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses. Anything but "polygon" selects the histogram.
        if (c.kind)
            app->mainWindow->chartKindGroup->SetItemIndex(std::string(c.kind) == "polygon" ? 1 : 0);
        if (c.ystep >= 0)
            app->optionsWindow->yStepSpin->setValue(c.ystep);
        app->mainWindow->markersCheck->setChecked(c.markers);
        app->optionsWindow->titleCheck->setChecked(c.title);
    }

    // With chart false the chart settings are left out, so one Case type serves both commands.
    static std::vector<std::string> options(const Case &c, bool chart) {
        std::vector<std::string> a;
        // A null value drops the option's name as well, so no name is left to take the next
        // argument as its value.
        const auto add = [&a](const char *name, const char *value) {
            if (value) {
                a.emplace_back(name);
                a.emplace_back(value);
            }
        };
        add("--start", c.start);
        add("--width", c.width);
        add("--xmax", c.xmax);
        if (c.relative)
            a.emplace_back("--relative");
        add("--xunit", c.xunit);
        add("--yunit", c.yunit);
        if (chart) {
            add("--kind", c.kind);
            // The temporary string lives until the call ends, and add() copies its text before
            // then.
            if (c.ystep >= 0)
                add("--ystep", std::to_string(c.ystep).c_str());
            if (c.markers)
                a.emplace_back("--markers");
            if (c.title)
                a.emplace_back("--title");
        }
        return a;
    }

    // The warnings the window showed, one line each, as the command writes them.
    std::string warningLines() const {
        std::string out;
        for (const auto &b : scripted.boxes)
            if (b.kind == platform::BoxKind::Warning)
                out += platform::ss(b.text) + "\n";
        return out;
    }

    // firstRow lets a caller skip the heading row where the command prints none.
    static std::string gridText(const platform::StringGrid &grid, int firstRow) {
        std::string out;
        for (int row = firstRow; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col)
                out += (col > 0 ? "\t" : "") + grid.CellText(col, row);
            out += "\n";
        }
        return out;
    }
};

// --- statistics ---------------------------------------------------------------------------------------

class StatsMatchWindow : public MatchesWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(StatsMatchWindow, LinesAreTheStatisticsGridRows) {
    const QString path = load(GetParam());
    const Outcome r = batchtest::runBatch({"stats", platform::pathBytes(path)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Reading from row 1 leaves out the grid's heading, which the command does not write.
    EXPECT_EQ(r.out, gridText(*app->mainWindow->statisticsGrid, 1));
}

// The files cover a tie between 1 and 2, values that each occur once, a sum of tenths that binary
// fractions cannot hold exactly, and a very small number beside stray spaces and a CR LF line end.
INSTANTIATE_TEST_SUITE_P(Files, StatsMatchWindow,
                         ::testing::Values(Case{"worked_example", kWorked},
                                           Case{"two_modes", "1\n1\n2\n2\n3\n"}, Case{"no_mode", "3\n1\n2\n"},
                                           Case{"one_value", "7\n"}, Case{"mean_of_tenths", "0.1\n0.2\n"},
                                           Case{"exponent_minimum", "0.00001\n 12 \r\n4\n"},
                                           Case{"spread", kSpread}),
                         caseName);

// --- table ----------------------------------------------------------------------------------------------

class TableMatchesWindow : public MatchesWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(TableMatchesWindow, OutputIsTheTableGridAndItsWarnings) {
    const Case &c = GetParam();
    const QString path = load(c);
    setFields(c);
    // Only boxes raised by buildTable() are to be compared with the command's standard error.
    scripted.boxes.clear();
    app->buildTable();

    std::vector<std::string> args{"table", platform::pathBytes(path)};
    for (const std::string &o : options(c, false))
        args.push_back(o);
    const Outcome r = batchtest::runBatch(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, gridText(*app->mainWindow->tableGrid, 0));
    EXPECT_EQ(r.err, warningLines());
}

// Some cases leave values outside the classes, such as start 5 with a minimum of 3, or a maximum
// of 20 with values up to 40. Start 10 with maximum 4 leaves no class at all. From -3 in steps of
// 4 the value 40 falls in the eleventh class, 37～41.
INSTANTIATE_TEST_SUITE_P(
    Settings, TableMatchesWindow,
    ::testing::Values(Case{"after_load", kWorked}, Case{"worked_example", kWorked, "0", "5"},
                      Case{"relative_with_units", kWorked, "0", "5", nullptr, true, "cm", "人"},
                      Case{"start_above_minimum", kWorked, "5"},
                      Case{"xmax_below_maximum", kSpread, "-5", "10", "20", true},
                      Case{"no_class", kWorked, "10", "5", "4"},
                      Case{"tenths_at_a_boundary", "0.1\n0.2\n0.3\n", "0", "0.1"},
                      Case{"eleven_classes", kSpread, "-3", "4", nullptr, true},
                      Case{"six_and_a_quarter_percent", kSixteen, "0", "5", nullptr, true}),
    caseName);

// --- chart ----------------------------------------------------------------------------------------------

class ChartMatchesWindow : public MatchesWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(ChartMatchesWindow, PngIsTheChartAreaPixelForPixel) {
    const Case &c = GetParam();
    const QString path = load(c);
    setFields(c);
    app->drawChart();
    // RGB32 on both sides keeps a difference in storage format from passing for a difference in
    // colour.
    const QImage shown = app->mainWindow->chartArea->Pixels().convertToFormat(QImage::Format_RGB32);

    const QString png = tempPath(QStringLiteral("chart.png"));
    QStringList args{QStringLiteral("chart"), path};
    for (const std::string &o : options(c, true))
        args << qs(o);
    args << QStringLiteral("-o") << png;
    // The chart is drawn by the built program in a process of its own, while the statistics and
    // table tests use runBatch(). No --size is given, so the default must equal the chart area's
    // size.
    const Outcome r = batchtest::runProgram(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, warningLines());

    const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
    // The loops below use one pair of coordinates for both images, so unequal sizes have to stop
    // the test first.
    ASSERT_EQ(written.size(), shown.size());
    // Comparing pixel by pixel gives the place and both colours of a mismatch; returning at the
    // first one keeps a shifted chart from reporting thousands.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (written.pixel(x, y) != shown.pixel(x, y)) {
                ADD_FAILURE() << "first differing pixel at (" << x << ", " << y
                              << "): " << QColor(written.pixel(x, y)).name().toStdString() << " written, "
                              << QColor(shown.pixel(x, y)).name().toStdString() << " in the window";
                return;
            }
}

// The first case names no kind, so the window's opening choice is checked against the command's
// default. The range warning comes from -3 lying below the start of 0, and the last case has its
// maximum, 4, below its start, 10, so there is nothing to draw.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChartMatchesWindow,
    ::testing::Values(
        Case{"histogram", kWorked, "0", "5"},
        Case{.name = "polygon", .data = kWorked, .start = "0", .width = "5", .kind = "polygon"},
        Case{.name = "histogram_with_markers_and_title",
             .data = kSpread,
             .start = "-5",
             .width = "10",
             .kind = "histogram",
             .markers = true,
             .title = true},
        Case{.name = "polygon_with_markers_and_title",
             .data = kSpread,
             .start = "-5",
             .width = "10",
             .kind = "polygon",
             .markers = true,
             .title = true},
        Case{.name = "units_step_and_axis_maximum",
             .data = kSixteen,
             .start = "0",
             .width = "2.5",
             .xmax = "20",
             .xunit = "cm",
             .yunit = "人",
             .kind = "polygon",
             .ystep = 2},
        Case{.name = "after_load_with_a_range_warning", .data = kSpread, .start = "0"},
        Case{.name = "no_class_leaves_the_empty_area", .data = kWorked, .start = "10", .xmax = "4"}),
    caseName);

} // namespace
