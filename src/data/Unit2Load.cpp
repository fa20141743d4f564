// The load of a data file and the representative values: the main window's side of data/core.
#include "data/Unit2Load.h"

#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/TextFile.h"
#include "shell/Unit2.h"

#include <QLineEdit>

using platform::qs;

namespace {

constexpr int kDataColumns = 5;

void writeRow(platform::TStringGrid *grid, int row, const data::StatRow &r) {
    grid->SetCellText(0, row, r.label);
    grid->SetCellText(1, row, r.value);
}

// The slots 0 to LastIndex of DataValues; beyond its length is the range check error.
std::size_t valueCount(std::int64_t LastIndex) {
    const auto n = static_cast<std::size_t>(rt::CheckedLength(LastIndex + 1));
    if (n > DataValues.size())
        rt::raise(msg::RangeError);
    return n;
}

// The data grid shows value k in column k mod 5 of row k div 5.
void showDataLines(platform::TStringGrid *grid, std::vector<std::string> &&texts) {
    grid->ReplaceAllCells(std::move(texts), kDataColumns);
}

} // namespace

double ComputeMedian(std::int64_t LastIndex) { return data::medianOf(DataValues.data(), valueCount(LastIndex)); }

void ListModes(std::int64_t LastIndex) {
    const std::vector<double> modes = data::modesOf(DataValues.data(), valueCount(LastIndex));
    platform::TStringGrid *grid = Form2->StringGrid3;
    grid->SetRowCount(static_cast<int>(modes.size()) + 5);
    const std::vector<data::StatRow> rows = data::modeRows(modes);
    for (std::size_t n = 0; n < rows.size(); ++n)
        writeRow(grid, static_cast<int>(n) + 5, rows[n]);
}

void TForm2::Button1Click() {
    GraphShown = false;
    CopyNumber = 1;

    // The frequency table shrinks back to its heading and first rows until the next build.
    StringGrid2->SetColCount(5);
    StringGrid2->SetHeight(130);
    for (int row = 1; row <= 5; ++row)
        for (int col = 0; col <= 1; ++col)
            StringGrid2->SetCellText(col, row, std::string());

    kg::TCanvas &canvas = PaintBox1->Canvas();
    canvas.SetBrushColor(kg::clWhite);
    canvas.Rectangle(0, 0, PaintBox1->Width(), PaintBox1->Height());
    PaintBox1->update();

    if (const std::optional<QString> chosen = platform::dialogs().openFile(this, OpenDialog1Filter())) {
        Edit2->setText(*chosen);

        const std::string problem = data::problemPath(platform::pathBytes(Edit2->text()));
        if (rt::FileExists(problem))
            Memo1->SetText(qs(data::problemText(rt::ReadWholeFile(problem))));

        const std::string path = platform::pathBytes(*chosen);
        const std::size_t lines = data::countDataLines(path);
        const std::size_t rows = lines / kDataColumns + (lines % kDataColumns != 0 ? 1 : 0);
        StringGrid1->SetRowCount(static_cast<int>(std::max<std::size_t>(rows, 1)));
        StringGrid1->ClearColumns(0, kDataColumns - 1);

        // The grid shows what was read also when a line fails, the failing line included.
        data::DataSet set;
        try {
            data::readDataValues(path, set, lines);
        } catch (...) {
            showDataLines(StringGrid1, std::move(set.texts));
            throw;
        }
        showDataLines(StringGrid1, std::move(set.texts));

        const std::size_t count = set.values.size();
        Edit3->setText(qs(rt::IntToStr(static_cast<long long>(count))));
        const std::vector<data::StatRow> summary =
            data::summaryRows(set.minimum, set.maximum, data::meanOf(set.sum, count));
        const char *labels[] = {data::text::Minimum, data::text::Maximum, data::text::Mean, data::text::Median};
        for (int row = 1; row <= 4; ++row)
            StringGrid3->SetCellText(0, row, labels[row - 1]);
        for (int row = 1; row <= 3; ++row)
            StringGrid3->SetCellText(1, row, summary[row - 1].value);

        // The values are those the lines converted to, which is what converting the grid's texts gives.
        DataValues = std::move(set.values);

        const auto lastIndex = static_cast<std::int64_t>(count) - 1;
        writeRow(StringGrid3, 4, data::medianRow(ComputeMedian(lastIndex)));
        Edit4->setText(qs(rt::FloatToStr(set.minimum)));
        ListModes(lastIndex);
    }

    StringGrid3->hide();
    StringGrid2->SetColCount(2);
    StringGrid2->SetWidth(145);
}

void TForm2::Button5Click() { StringGrid3->show(); }
