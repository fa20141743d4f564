// The desktop canvas's operations on an HTML canvas 2D context, with its conventions: rectangles cover
// x1 .. x2 - 1 and y1 .. y2 - 1, a line leaves its end point out, a 1-pixel pen, text cells filled with a
// solid brush first. Coordinates are the page's pixels; `scale` (the device pixel ratio) multiplies them, so
// a high-density screen draws as crisply as the desktop's.

// Pen styles in the core's order: solid, dot, clear, dash, dash-dot.
const dashes = [[], [1, 2], null, [6, 3], [6, 3, 1, 3]];
const clNone = 0x1fffffff;
const solidBrush = 0;

// Colours as the core numbers them: blue in the high byte, red in the low byte.
const css = (color) => `rgb(${color & 0xff},${(color >> 8) & 0xff},${(color >> 16) & 0xff})`;

export class CanvasPainter {
    #context;
    #scale;
    #x = 0;
    #y = 0;

    constructor(context, scale = 1) {
        this.#context = context;
        this.#scale = scale;
        this.penStyle = 0;
        this.penColor = 0;
        this.brushColor = 0xffffff;
        this.brushStyle = solidBrush;
        this.fontName = '';
        this.fontSize = 9;
        this.fontColor = 0;
    }

    begin() {
        const c = this.#context;
        c.save();
        c.setTransform(this.#scale, 0, 0, this.#scale, 0, 0);
        c.lineWidth = 1;
        c.textBaseline = 'top';
    }

    end() {
        this.#context.restore();
    }

    state(penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor) {
        Object.assign(this, { penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor });
    }

    // Points at 96 dpi, as the desktop's: 9 pt is 12 pixels. The desktop's typeface first, then its stand-in.
    get font() {
        const families = [this.fontName, 'ＭＳ Ｐゴシック', 'IPAPGothic', 'sans-serif'].filter((f) => f !== '');
        return `${(this.fontSize * 96) / 72}px ${families.map((f) => (f === 'sans-serif' ? f : `"${f}"`)).join(', ')}`;
    }

    #withPen() {
        if (this.penStyle === 2 || this.penColor === clNone)
            return false;
        this.#context.strokeStyle = css(this.penColor);
        this.#context.setLineDash(dashes[this.penStyle]);
        return true;
    }

    #withBrush() {
        if (this.brushStyle !== solidBrush)
            return false;
        this.#context.fillStyle = css(this.brushColor);
        return true;
    }

    rectangle(x1, y1, x2, y2) {
        if (x2 <= x1 || y2 <= y1)
            return;
        if (this.#withBrush())
            this.#context.fillRect(x1, y1, x2 - x1, y2 - y1);
        // The outline runs through the centres of the outermost pixels.
        if (this.#withPen())
            this.#context.strokeRect(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
    }

    fillRect(left, top, right, bottom) {
        if (right > left && bottom > top && this.#withBrush())
            this.#context.fillRect(left, top, right - left, bottom - top);
    }

    moveTo(x, y) {
        this.#x = x;
        this.#y = y;
    }

    lineTo(x, y) {
        const c = this.#context;
        if (this.#withPen()) {
            // Through pixel centres, stopping half a pixel short of the end point, which is not painted.
            const dx = x - this.#x, dy = y - this.#y;
            const length = Math.hypot(dx, dy);
            c.beginPath();
            c.moveTo(this.#x + 0.5, this.#y + 0.5);
            if (length > 0)
                c.lineTo(x + 0.5 - (dx / length) * 0.5, y + 0.5 - (dy / length) * 0.5);
            c.stroke();
        }
        this.#x = x;
        this.#y = y;
    }

    ellipse(x1, y1, x2, y2) {
        const c = this.#context;
        const rx = (x2 - x1 - 1) / 2, ry = (y2 - y1 - 1) / 2;
        if (rx < 0 || ry < 0)
            return;
        c.beginPath();
        c.ellipse(x1 + 0.5 + rx, y1 + 0.5 + ry, rx, ry, 0, 0, 2 * Math.PI);
        if (this.#withBrush())
            c.fill();
        if (this.#withPen())
            c.stroke();
    }

    textOut(x, y, text) {
        const c = this.#context;
        c.font = this.font;
        if (this.#withBrush())
            c.fillRect(x, y, this.textWidth(text), this.textHeight(text));
        c.fillStyle = css(this.fontColor === clNone ? 0 : this.fontColor);
        c.fillText(text, x, y);
    }

    textWidth(text) {
        this.#context.font = this.font;
        return Math.round(this.#context.measureText(text).width);
    }

    // The line's height in the font, whatever the text: the font's ascent and descent.
    textHeight(text) {
        this.#context.font = this.font;
        const m = this.#context.measureText(text);
        return Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    }
}
