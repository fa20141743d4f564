#include "platform/StringGrid.h"

#include "platform/GridAccessible.h"
#include "platform/Text.h"

#include <QAccessible>
#include <QTimer>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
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
    keepCurrentInside();
    installGridAccessibility();
}

void StringGrid::announceCells() {
    // One announcement for a burst of changes (a table build sets many cells).
    if (!QAccessible::isActive() || m_announcePending)
        return;
    m_announcePending = true;
    QTimer::singleShot(0, this, [this] {
        m_announcePending = false;
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    });
}

QString StringGrid::Cells(int col, int row) const {
    return qs(CellText(col, row));
}

const std::string &StringGrid::CellText(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_stride)
        return kEmpty;
    const std::size_t i = static_cast<std::size_t>(row) * m_stride + col;
    return i < m_cells.size() ? m_cells[i] : kEmpty;
}

void StringGrid::SetCell(int col, int row, const QString &text) {
    SetCellText(col, row, ss(text));
}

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
    announceCells();
    viewport()->update();
}

void StringGrid::ReplaceAllCells(std::vector<std::string> texts, int cols) {
    m_stride = std::max(1, cols);
    m_cells = std::move(texts);
    announceCells();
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
    announceCells();
    viewport()->update();
}

void StringGrid::SetColCount(int n) {
    m_colCount = std::max(1, n);
    keepCurrentInside();
    updateScrollBars();
    announceCells();
    viewport()->update();
}

void StringGrid::SetRowCount(int n) {
    m_rowCount = std::max(1, n);
    m_fixedRows = std::min(m_fixedRows, m_rowCount - 1 < 0 ? 0 : m_rowCount - 1);
    if (m_rowCount <= m_fixedRows)
        m_fixedRows = 0;
    keepCurrentInside();
    updateScrollBars();
    announceCells();
    viewport()->update();
}

void StringGrid::SetFixedRows(int n) {
    m_fixedRows = std::max(0, n);
    m_curRow = m_fixedRows; // the current cell starts again below the fixed rows
    keepCurrentInside();
    updateScrollBars();
    announceCells();
    viewport()->update();
}

void StringGrid::SetFixedCols(int n) {
    m_fixedCols = std::max(0, n);
    m_curCol = m_fixedCols;
    keepCurrentInside();
    announceCells();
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

int StringGrid::contentWidth() const {
    return columnLeft(m_colCount);
}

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

void StringGrid::keepCurrentInside() {
    if (m_colCount <= m_fixedCols || m_rowCount <= m_fixedRows) {
        m_curCol = m_curRow = -1;
        return;
    }
    m_curCol = std::clamp(m_curCol, m_fixedCols, m_colCount - 1);
    m_curRow = std::clamp(m_curRow, m_fixedRows, m_rowCount - 1);
}

void StringGrid::SetCurrentCell(int col, int row) {
    if (m_curCol < 0)
        return;
    const int oldCol = m_curCol, oldRow = m_curRow;
    m_curCol = col;
    m_curRow = row;
    keepCurrentInside();
    scrollToCurrent();
    if (m_curCol == oldCol && m_curRow == oldRow)
        return;
    viewport()->update();
    if (hasFocus() && QAccessible::isActive())
        announceCurrentCell();
}

void StringGrid::announceCurrentCell() {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(m_curRow * m_colCount + m_curCol);
    QAccessible::updateAccessibility(&event);
}

int StringGrid::fixedWidth() const {
    return columnLeft(std::min(m_fixedCols, m_colCount));
}

void StringGrid::scrollToCurrent() {
    if (m_curCol < 0)
        return;
    const QSize view = viewport()->size();
    const int visible = visibleScrollRows(view.height());
    const int index = m_curRow - m_fixedRows; // among the scrolled rows
    int top = verticalScrollBar()->value();
    if (index < top)
        top = index;
    else if (index >= top + visible)
        top = index - visible + 1;
    verticalScrollBar()->setValue(top);
    // Columns scroll by pixels under the fixed ones; a cell wider than the room shows its left part.
    const int left = columnLeft(m_curCol);
    const int right = left + ColWidth(m_curCol);
    int x = horizontalScrollBar()->value();
    if (right - x > view.width())
        x = right - view.width();
    if (left - x < fixedWidth())
        x = left - fixedWidth();
    horizontalScrollBar()->setValue(x);
}

bool StringGrid::CellAt(const QPoint &pos, int &col, int &row) const {
    const int rh = m_defaultRowHeight + kLine;
    if (pos.x() < 0 || pos.y() < 0)
        return false;
    const int i = pos.y() / rh;
    row = i < m_fixedRows ? i : m_fixedRows + m_topRow + (i - m_fixedRows);
    if (row >= m_rowCount)
        return false;
    const int x = pos.x() < fixedWidth() ? pos.x() : pos.x() + m_xOffset;
    for (col = 0; col < m_colCount; ++col)
        if (x < columnLeft(col + 1))
            return true;
    return false;
}

QRect StringGrid::CellRect(int col, int row) const {
    const int rh = m_defaultRowHeight + kLine;
    const int left = col < m_fixedCols ? columnLeft(col) : columnLeft(col) - m_xOffset;
    const int top = row < m_fixedRows ? row * rh : (row - m_topRow) * rh;
    return QRect(left, top, ColWidth(col), m_defaultRowHeight);
}

void StringGrid::mousePressEvent(QMouseEvent *event) {
    QAbstractScrollArea::mousePressEvent(event);
    int col = 0, row = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), col, row) &&
        col >= m_fixedCols && row >= m_fixedRows)
        SetCurrentCell(col, row);
}

void StringGrid::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        if (OnCopy)
            OnCopy();
        else
            copyToClipboard();
        return;
    }
    if (m_curCol < 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int page = visibleScrollRows(viewport()->height());
    int col = m_curCol, row = m_curRow;
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        col = m_fixedCols;
        if (ctrl)
            row = m_fixedRows;
        break;
    case Qt::Key_End:
        col = m_colCount - 1;
        if (ctrl)
            row = m_rowCount - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    SetCurrentCell(col, row);
}

void StringGrid::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // A screen reader hears the grid (the table) take the focus after this event, then its current cell, as
    // an arrow key announces it: entering by Tab or a click reads the cell at once.
    if (QAccessible::isActive() && m_curCol >= 0)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && m_curCol >= 0)
                announceCurrentCell();
        });
}

void StringGrid::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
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
    const bool focused = hasFocus();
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
            const bool current = c == m_curCol && r == m_curRow;
            // The current cell carries the selection colours while the focus is elsewhere; with the
            // focus it keeps its background and gets a focus rectangle.
            const bool selected = current && !focused;
            const QColor bg = selected ? pal.color(QPalette::Highlight) : fixed ? face : QColor(Qt::white);
            const QColor fg =
                selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText);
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
            p.setPen(fg);
            p.setFont(font());
            if (!text.empty())
                p.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                           qs(text));
            p.restore();
            if (OnDrawCell) {
                canvas.SetBrushColor(plot::Color(bg.red() | (bg.green() << 8) | (bg.blue() << 16)));
                canvas.font.color = plot::Color(fg.red() | (fg.green() << 8) | (fg.blue() << 16));
                p.save();
                p.setClipRect(cell);
                OnDrawCell(canvas, c, r, cell);
                p.restore();
            }
            if (current && focused) {
                // A dotted rectangle of alternate pixels along the cell's edge, as desktop grids draw
                // their focus (the style draws one only after a keyboard focus change).
                QPen dots(fg, 0);
                dots.setDashPattern({1, 1});
                p.setPen(dots);
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

QString StringGrid::cellsAsText() const {
    QString text;
    for (int r = 0; r < m_rowCount; ++r) {
        for (int c = 0; c < m_colCount; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += Cells(c, r);
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

QString StringGrid::cellsAsHtml() const {
    QString html = QStringLiteral("<meta charset=\"utf-8\"><table>\n");
    for (int r = 0; r < m_rowCount; ++r) {
        html += QLatin1String("<tr>");
        for (int c = 0; c < m_colCount; ++c) {
            const bool header = r < m_fixedRows || c < m_fixedCols;
            html += QLatin1String(header ? "<th>" : "<td>");
            html += Cells(c, r).toHtmlEscaped();
            html += QLatin1String(header ? "</th>" : "</td>");
        }
        html += QLatin1String("</tr>\n");
    }
    html += QLatin1String("</table>\n");
    return html;
}

QMimeData *StringGrid::cellsAsMimeData() const {
    auto *data = new QMimeData;
    data->setText(cellsAsText());
    data->setHtml(cellsAsHtml());
    return data;
}

void StringGrid::copyToClipboard() {
    QMimeData *data = cellsAsMimeData();
    data->setImageData(grabCellArea(QSize(width(), height())).convertToFormat(QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);
}

QImage StringGrid::grabCellArea(const QSize &size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter p(&img);
    paintCells(p, QRect(QPoint(0, 0), size));
    return img;
}

} // namespace platform
