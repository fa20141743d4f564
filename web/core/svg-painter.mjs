// The desktop canvas's operations written as an SVG document instead of painted: the chart the core draws,
// with its texts as text and its lines, rectangles and ellipses as shapes, so that it stays sharp at any
// size and its labels can be edited. Geometry, colours, dashes and fonts are CanvasPainter's; texts are
// measured on a 2D context with CanvasPainter's fonts, so that the core lays them out as on the screen.
import { CanvasPainter } from './canvas-painter.mjs';

// Pen styles in the core's order: solid, dot, clear, dash, dash-dot.
const dashes = ['', '1 2', null, '6 3', '6 3 1 3'];
const clNone = 0x1fffffff;
const solidBrush = 0;

const css = (color) => `rgb(${color & 0xff},${(color >> 8) & 0xff},${(color >> 16) & 0xff})`;
const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
// Coordinates to at most two decimals, without trailing zeros.
const n = (value) => String(Math.round(value * 100) / 100);

export class SvgPainter {
    #measure;
    #context;
    #width;
    #height;
    #parts = [];
    #x = 0;
    #y = 0;

    // `context`: a 2D context to measure texts on (its drawing is left as it was); `width` x `height`: the
    // drawing's size in the core's pixels.
    constructor(context, width, height) {
        this.#context = context;
        this.#measure = new CanvasPainter(context);
        this.#width = width;
        this.#height = height;
        this.state(0, 0, 0xffffff, solidBrush, '', 9, 0);
    }

    begin() {
        this.#parts = [];
        this.#context.save();
        this.#context.textBaseline = 'top';
    }

    end() {
        this.#context.restore();
    }

    state(penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor) {
        Object.assign(this, { penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor });
        this.#measure.state(penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor);
    }

    // The SVG document of what was drawn since begin(), shown at `shownWidth` x `shownHeight` (CSS pixels), as
    // the page's canvas shows it: stretched to that box, which may differ from the core's proportions by the
    // rounding of a pixel.
    document(shownWidth = this.#width, shownHeight = this.#height) {
        const w = this.#width, h = this.#height;
        return '<?xml version="1.0" encoding="UTF-8"?>\n'
            + `<svg xmlns="http://www.w3.org/2000/svg" width="${n(shownWidth)}" height="${n(shownHeight)}"`
            + ` viewBox="0 0 ${w} ${h}" preserveAspectRatio="none">\n`
            + `${this.#parts.join('\n')}\n</svg>\n`;
    }

    #pen() {
        if (this.penStyle === 2 || this.penColor === clNone)
            return null;
        const dash = dashes[this.penStyle] ?? '';
        return ` stroke="${css(this.penColor)}" stroke-width="1"${dash === '' ? '' : ` stroke-dasharray="${dash}"`}`;
    }

    #brush() {
        return this.brushStyle === solidBrush ? css(this.brushColor) : null;
    }

    #rect(x, y, w, h, attributes) {
        this.#parts.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}"${attributes}/>`);
    }

    rectangle(x1, y1, x2, y2) {
        if (x2 <= x1 || y2 <= y1)
            return;
        const brush = this.#brush();
        if (brush !== null)
            this.#rect(x1, y1, x2 - x1, y2 - y1, ` fill="${brush}"`);
        // The outline runs through the centres of the outermost pixels, as on the canvas.
        const pen = this.#pen();
        if (pen !== null)
            this.#rect(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1, ` fill="none"${pen}`);
    }

    fillRect(left, top, right, bottom) {
        const brush = this.#brush();
        if (right > left && bottom > top && brush !== null)
            this.#rect(left, top, right - left, bottom - top, ` fill="${brush}"`);
    }

    moveTo(x, y) {
        this.#x = x;
        this.#y = y;
    }

    lineTo(x, y) {
        const pen = this.#pen();
        const dx = x - this.#x, dy = y - this.#y;
        const length = Math.hypot(dx, dy);
        if (pen !== null && length > 0) {
            // Stopping half a pixel short of the end point, which is not painted.
            const x2 = x + 0.5 - (dx / length) * 0.5, y2 = y + 0.5 - (dy / length) * 0.5;
            this.#parts.push(`<line x1="${n(this.#x + 0.5)}" y1="${n(this.#y + 0.5)}" x2="${n(x2)}" y2="${n(y2)}"${pen}/>`);
        }
        this.#x = x;
        this.#y = y;
    }

    ellipse(x1, y1, x2, y2) {
        const rx = (x2 - x1 - 1) / 2, ry = (y2 - y1 - 1) / 2;
        if (rx < 0 || ry < 0)
            return;
        const pen = this.#pen();
        const brush = this.#brush();
        this.#parts.push(`<ellipse cx="${n(x1 + 0.5 + rx)}" cy="${n(y1 + 0.5 + ry)}" rx="${n(rx)}" ry="${n(ry)}"`
            + ` fill="${brush ?? 'none'}"${pen ?? ''}/>`);
    }

    textOut(x, y, text) {
        const brush = this.#brush();
        if (brush !== null)
            this.#rect(x, y, this.textWidth(text), this.textHeight(text), ` fill="${brush}"`);
        // The canvas writes from the top of the text; SVG from its baseline: the distance between them.
        const context = this.#context;
        context.font = this.#measure.font;
        const metrics = context.measureText(text);
        const baseline = metrics.alphabeticBaseline !== undefined ? -metrics.alphabeticBaseline
            : metrics.fontBoundingBoxAscent;
        const size = (this.fontSize * 96) / 72;
        const families = this.#measure.font.slice(this.#measure.font.indexOf('px ') + 3).replaceAll('"', "'");
        this.#parts.push(`<text x="${n(x)}" y="${n(y + baseline)}" font-family="${escape(families)}" font-size="${n(size)}"`
            + ` fill="${css(this.fontColor === clNone ? 0 : this.fontColor)}" xml:space="preserve">${escape(text)}</text>`);
    }

    textWidth(text) {
        return this.#measure.textWidth(text);
    }

    textHeight(text) {
        return this.#measure.textHeight(text);
    }
}
