/*
 * Gives a window one pop-up menu whose outputs are drawn afresh by a drawing function instead of
 * being taken from the screen. Copying draws into an off-screen image, printing draws on the page
 * with the summary cells below, and saving passes the drawing on to the save dialog. The size is
 * asked for at each use. The summary grid and whatever the two callbacks refer to must live as
 * long as this object.
 */
#include "data/AnalysisOutput.h"

#include "chart/SaveChartImage.h"
#include "data/AnalysisTexts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/PictureBox.h"
#include "platform/QtCanvas.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "plot/TextTable.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

using platform::qs;

// Both this object and the menu are children of the window, so Qt deletes them with it.
AnalysisPopup::AnalysisPopup(QWidget *window, platform::StringGrid *summary, QString fileName,
                             std::function<QSize()> size, chart::ChartDrawing draw)
    : QObject(window), m_window(window), m_summary(summary), m_fileName(std::move(fileName)),
      m_size(std::move(size)), m_draw(std::move(draw)) {
    namespace text = analysis::text;
    menu = new QMenu(window);
    copyPictureAction = menu->addAction(qs(text::CopyPicture));
    copySummaryAction = menu->addAction(qs(text::CopySummary));
    menu->addSeparator();
    printAction = menu->addAction(qs(text::Print));
    saveImageAction = menu->addAction(qs(text::SaveImage));
    platform::onTrigger(copyPictureAction, [this] { copyPicture(); });
    platform::onTrigger(copySummaryAction, [this] { copySummary(); });
    platform::onTrigger(printAction, [this] { print(); });
    platform::onTrigger(saveImageAction, [this] { saveImage(); });
}

// May be called for several widgets, which then share the one menu. The signal's position is
// relative to the widget clicked, so each connection keeps its own widget for the mapping.
void AnalysisPopup::attach(QWidget *widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint &pos) { menu->popup(widget->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(widget);
}

QImage AnalysisPopup::picture() const {
    const QSize size = m_size();
    QImage image(size, QImage::Format_RGB32);
    // The screen's resolution: font sizes are points at the device's resolution.
    const int dotsPerMeter = qRound(chart::kScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        // The inner block destroys the canvas before the image is returned, so it no longer draws
        // on the image by then.
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&image));
        m_draw(canvas, {0, 0, size.width(), size.height()});
    }
    return image;
}

void AnalysisPopup::copyPicture() {
    platform::clipboardSetImage(picture());
}

void AnalysisPopup::copySummary() {
    // The cells as text (tab-separated, for spreadsheets) and as an HTML table (word processors).
    QGuiApplication::clipboard()->setMimeData(m_summary->cellsAsMimeData());
}

void AnalysisPopup::print() {
    QPrinter printer(QPrinter::HighResolution);
    // When the dialog is not accepted, the function ends before a painter has started a print job.
    if (!platform::dialogs().print(m_window, printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        rt::raise(msg::PrinterError);
    platform::QtCanvas canvas(&painter);
    // The picture half as large again as on screen, or as wide as the page allows; its texts keep their
    // point sizes.
    const QSize size = m_size();
    // Half an inch on the page: 300 pixels at 600 dots per inch.
    const int margin = printer.resolution() / 2;
    // Page pixels for one picture pixel. With a printer at 600 dots per inch and a screen at 96,
    // the first value is 600 / 96 × 1.5 = 9.375. On a page 4800 wide, a picture of 706 may grow by
    // (4800 − 600) / 706, about 5.95, and the smaller value is taken.
    const double scale = std::min(printer.resolution() / static_cast<double>(chart::kScreenDpi) * 1.5,
                                  (printer.width() - 2.0 * margin) / size.width());
    const int height = static_cast<int>(size.height() * scale);
    m_draw(canvas, {margin, margin, static_cast<int>(size.width() * scale), height});
    // The summary under the picture, so the page carries the numbers the picture shows.
    if (copySummaryAction->isEnabled()) {
        // One inner vector for each grid row. CellText takes the column before the row, so the
        // indexes are swapped against the vector's.
        std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(m_summary->RowCount()));
        for (int r = 0; r < m_summary->RowCount(); ++r)
            for (int c = 0; c < m_summary->ColCount(); ++c)
                rows[static_cast<std::size_t>(r)].push_back(m_summary->CellText(c, r));
        // As many sets as the page is wide: a wide table takes smaller type.
        canvas.font.size = 9;
        // The table begins a quarter of an inch under the picture and keeps the same left and
        // right margins.
        plot::drawTextTable(canvas, rows, margin, margin + height + printer.resolution() / 4,
                            printer.width() - 2 * margin);
    }
    // Ended by hand because the painter's destructor would drop the result, and a job that could
    // not be finished would go unnoticed.
    if (!painter.end())
        rt::raise(msg::PrintNotFinished);
}

// Passes the drawing rather than a finished image, so the chart can be drawn anew for the file
// type chosen.
void AnalysisPopup::saveImage() {
    chart::saveChartImageAs(m_window, m_fileName, m_size(), m_draw);
}
