#include "platform/StringGrid.h"

#include "platform/Text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace platform {

namespace {
const std::string kEmpty;
constexpr int kLine = 1; // grid line width
} // namespace

StringGrid::StringGrid(QWidget *parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

QString StringGrid::Cells(int col, int row) const { return qs(CellText(col, row)); }

const std::string &StringGrid::CellText(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_stride)
        return kEmpty;
    const std::size_t i = static_cast<std::size_t>(row) * m_stride + col;
    return i < m_cells.size() ? m_cells[i] : kEmpty;
}

void StringGrid::SetCell(int col, int row, const QString &text) { SetCellText(col, row, ss(text)); }

void StringGrid::widenStorage(int stride) {
    const std::size_t rows = (m_cells.size() + m_stride - 1) / m_stride;
    std::vector<std::string> wider(rows * stride);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        wider[i / m_stride * stride + i % m_stride] = std::move(m_cells[i]);
    m_cells = std::move(wider);
    m_stride = stride;
}

void StringGrid::SetCellText(int col, int row, std::string text) {
    if (col < 0 || row < 0)
        return;
    if (col >= m_stride) {
        if (text.empty())
            return;
        widenStorage(col + 1);
    }
    const std::size_t i = static_cast<std::size_t>(row) * m_stride + col;
    if (i >= m_cells.size()) {
        if (text.empty())
            return;
        m_cells.resize((static_cast<std::size_t>(row) + 1) * m_stride);
    }
    m_cells[i] = std::move(text);
    viewport()->update();
}

void StringGrid::ReplaceAllCells(std::vector<std::string> texts, int cols) {
    m_stride = std::max(1, cols);
    m_cells = std::move(texts);
    viewport()->update();
}

void StringGrid::ClearColumns(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, m_stride - 1);
    if (first == 0 && last == m_stride - 1) {
        std::vector<std::string>().swap(m_cells);
    } else {
        // The last row of a bulk fill may be short.
        for (std::size_t row = 0; row * m_stride < m_cells.size(); ++row)
            for (int c = first; c <= last && row * m_stride + c < m_cells.size(); ++c)
                std::string().swap(m_cells[row * m_stride + c]);
    }
    viewport()->update();
}

void StringGrid::SetColCount(int n) {
    m_colCount = std::max(1, n);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::SetRowCount(int n) {
    m_rowCount = std::max(1, n);
    m_fixedRows = std::min(m_fixedRows, m_rowCount - 1 < 0 ? 0 : m_rowCount - 1);
    if (m_rowCount <= m_fixedRows)
        m_fixedRows = 0;
    updateScrollBars();
    viewport()->update();
}

void StringGrid::SetFixedRows(int n) {
    m_fixedRows = std::max(0, n);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::SetFixedCols(int n) {
    m_fixedCols = std::max(0, n);
    viewport()->update();
}

int StringGrid::ColWidth(int col) const {
    if (col >= 0 && col < static_cast<int>(m_colWidths.size()) && m_colWidths[col] >= 0)
        return m_colWidths[col];
    return m_defaultColWidth;
}

void StringGrid::SetColWidth(int col, int width) {
    if (col < 0)
        return;
    if (col >= static_cast<int>(m_colWidths.size()))
        m_colWidths.resize(col + 1, -1);
    m_colWidths[col] = width;
    updateScrollBars();
    viewport()->update();
}

void StringGrid::SetDefaultColWidth(int w) {
    m_defaultColWidth = w;
    updateScrollBars();
    viewport()->update();
}

int StringGrid::columnLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += ColWidth(c) + kLine;
    return x;
}

int StringGrid::contentWidth() const { return columnLeft(m_colCount); }

int StringGrid::visibleScrollRows(int viewportHeight) const {
    const int rh = m_defaultRowHeight + kLine;
    const int avail = viewportHeight - m_fixedRows * rh;
    return std::max(1, avail / rh);
}

void StringGrid::updateScrollBars() {
    // Decide on the bars from the area inside the frame, so a grid that fits never shows one.
    const QSize avail = contentsRect().size();
    const int sbw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int rh = m_defaultRowHeight + kLine;
    const int rowsHeight = m_rowCount * rh;
    const int colsWidth = contentWidth();
    bool needV = rowsHeight > avail.height();
    bool needH = colsWidth > avail.width() - (needV ? sbw : 0);
    if (needH && !needV)
        needV = rowsHeight > avail.height() - sbw;
    const int viewH = avail.height() - (needH ? sbw : 0);
    const int viewW = avail.width() - (needV ? sbw : 0);
    const int scrollRows = m_rowCount - m_fixedRows;
    const int visible = visibleScrollRows(viewH);
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setRange(0, needV ? std::max(0, scrollRows - visible) : 0);
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, needH ? std::max(0, colsWidth - viewW) : 0);
    horizontalScrollBar()->setPageStep(std::max(1, viewW));
    horizontalScrollBar()->setSingleStep(16);
    m_topRow = verticalScrollBar()->value();
    m_xOffset = horizontalScrollBar()->value();
}

void StringGrid::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void StringGrid::scrollContentsBy(int, int) {
    m_topRow = verticalScrollBar()->value();
    m_xOffset = horizontalScrollBar()->value();
    viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent *event) {
    QAbstractScrollArea::mousePressEvent(event);
}

void StringGrid::paintEvent(QPaintEvent *) {
    QPainter p(viewport());
    paintCells(p, viewport()->rect());
}

void StringGrid::paintCells(QPainter &p, const QRect &area) {
    const QPalette pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor window = pal.color(QPalette::Window);
    p.fillRect(area, window);
    const int rh = m_defaultRowHeight + kLine;
    const QColor fixedLine(128, 128, 128);
    const QColor line(192, 192, 192);

    // Rows on screen: the fixed rows, then the scrolled ones from m_topRow on.
    std::vector<int> rows;
    for (int r = 0; r < m_fixedRows && r < m_rowCount; ++r)
        rows.push_back(r);
    int y = m_fixedRows * rh;
    for (int r = m_fixedRows + m_topRow; r < m_rowCount && y < area.bottom() + 1; ++r, y += rh)
        rows.push_back(r);

    QtCanvas canvas(&p);
    canvas.font.name = ss(font().family());
    canvas.font.size = font().pointSize() > 0 ? font().pointSize() : std::max(1, font().pixelSize() * 3 / 4);
    canvas.font.color = plot::clBlack;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const int top = static_cast<int>(i) * rh;
        int x = -m_xOffset;
        for (int c = 0; c < m_colCount; ++c) {
            const int w = ColWidth(c);
            const int left = (c < m_fixedCols) ? columnLeft(c) : x;
            const QRect cell(left, top, w, m_defaultRowHeight);
            x += w + kLine;
            if (cell.right() < area.left() || cell.left() > area.right())
                continue;
            const bool fixed = r < m_fixedRows || c < m_fixedCols;
            const QColor bg = fixed ? face : QColor(Qt::white);
            p.fillRect(cell, bg);
            p.setPen(fixed ? fixedLine : line);
            p.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
            p.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
            if (fixed) {
                p.setPen(QColor(Qt::white));
                p.drawLine(cell.left(), cell.top(), cell.right(), cell.top());
                p.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom());
            }
            // Default drawing: the text 2 pixels in from the top left, clipped at the cell.
            const std::string &text = CellText(c, r);
            p.save();
            p.setClipRect(cell);
            p.setPen(pal.color(QPalette::WindowText));
            p.setFont(font());
            if (!text.empty())
                p.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qs(text));
            p.restore();
            if (OnDrawCell) {
                canvas.SetBrushColor(plot::Color(bg.red() | (bg.green() << 8) | (bg.blue() << 16)));
                p.save();
                p.setClipRect(cell);
                OnDrawCell(canvas, c, r, cell);
                p.restore();
            }
        }
    }
}

QImage StringGrid::grabCellArea(const QSize &size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter p(&img);
    paintCells(p, QRect(QPoint(0, 0), size));
    return img;
}

} // namespace platform
