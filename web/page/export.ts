// Copy and export of a view's tables and charts, for every view: a table to the clipboard as text and HTML
// together (spreadsheets take the cells, word processors the table) or saved as CSV; a chart to the
// clipboard as a PNG picture, or saved as PNG at twice its size for print, or as SVG, both drawn again by the
// core rather than taken from the screen's pixels.
import { SvgPainter } from './kestrila-core.mjs';

// A chart as a view shows it: its canvas, which tells the core's size in data-width and data-height, and
// how the view draws it again onto another target at another scale.
export interface Chart {
    canvas: HTMLCanvasElement;
    draw(target: CanvasRenderingContext2D | SvgPainter, size: { width: number; height: number; scale: number }): void;
}

// A saved file's name without its type: the data file's name without its own (heights.dat → heights).
export function baseName(dataName: string | null | undefined, fallback = 'kestrila'): string {
    const name = (dataName ?? '').split(/[\\/]/).pop() ?? '';
    const dot = name.lastIndexOf('.');
    const base = dot > 0 ? name.slice(0, dot) : name;
    return base === '' ? fallback : base;
}

// The cells as the table shows them, row by row (its caption is not a row).
export const tableRows = (table: HTMLTableElement): string[][] =>
    Array.from(table.rows, (row) => Array.from(row.cells, (cell) => cell.textContent ?? ''));

// Tab-separated, each line ended by CR LF, as the desktop's grids copy.
export const tableText = (table: HTMLTableElement): string =>
    tableRows(table).map((cells) => `${cells.join('\t')}\r\n`).join('');

const escapeHtml = (text: string): string =>
    text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c] ?? c);

// The cells as an HTML table, headings as headings, as the desktop's grids copy.
export function tableHtml(table: HTMLTableElement): string {
    let html = '<meta charset="utf-8"><table>\n';
    for (const row of Array.from(table.rows)) {
        html += '<tr>';
        for (const cell of Array.from(row.cells)) {
            const tag = cell.tagName === 'TH' ? 'th' : 'td';
            html += `<${tag}>${escapeHtml(cell.textContent ?? '')}</${tag}>`;
        }
        html += '</tr>\n';
    }
    return `${html}</table>\n`;
}

// Comma-separated with CR LF line ends; a field holding a comma, a quote or a line break is quoted. The byte
// order mark tells spreadsheets that the file is UTF-8, not the system's code page.
export function tableCsv(table: HTMLTableElement): string {
    const field = (text: string) => (/[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);
    return `\ufeff${tableRows(table).map((cells) => `${cells.map(field).join(',')}\r\n`).join('')}`;
}

// Both flavours in one clipboard write, so that what is pasted depends on where.
export async function copyTable(table: HTMLTableElement): Promise<void> {
    await navigator.clipboard.write([new ClipboardItem({
        'text/plain': new Blob([tableText(table)], { type: 'text/plain' }),
        'text/html': new Blob([tableHtml(table)], { type: 'text/html' }),
    })]);
}

export function saveTableCsv(table: HTMLTableElement, name: string): void {
    download(new Blob([tableCsv(table)], { type: 'text/csv;charset=utf-8' }), `${name}.csv`);
}

const pngOf = (canvas: HTMLCanvasElement): Promise<Blob> => new Promise((done, fail) =>
    canvas.toBlob((blob) => (blob === null ? fail(new Error('no PNG')) : done(blob)), 'image/png'));

// The chart's pixels as the canvas holds them. The picture is handed over as a promise: Safari keeps the
// click's permission only for a write started within it.
export async function copyChart(canvas: HTMLCanvasElement): Promise<void> {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(canvas) })]);
}

// The core's size of the chart and the size the page shows it at (CSS pixels).
function chartSizes(canvas: HTMLCanvasElement): { width: number; height: number; shownWidth: number; shownHeight: number } {
    const width = Number(canvas.dataset.width) || canvas.width;
    const height = Number(canvas.dataset.height) || canvas.height;
    return { width, height, shownWidth: canvas.clientWidth || width, shownHeight: canvas.clientHeight || height };
}

// Twice the shown size, drawn again at that scale: the lines stay one step of the finer grid and the texts
// are set at the larger size, as a print wants them.
export async function saveChartPng(chart: Chart, name: string): Promise<void> {
    const { width, height, shownWidth, shownHeight } = chartSizes(chart.canvas);
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(shownWidth * 2);
    canvas.height = Math.round(shownHeight * 2);
    const context = canvas.getContext('2d');
    if (context === null)
        throw new Error('no 2D context');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    chart.draw(context, { width, height, scale: canvas.width / width });
    download(await pngOf(canvas), `${name}.png`);
}

// The same drawing written as SVG, at the size the page shows it.
export function saveChartSvg(chart: Chart, name: string): void {
    const { width, height, shownWidth, shownHeight } = chartSizes(chart.canvas);
    const context = document.createElement('canvas').getContext('2d');
    if (context === null)
        throw new Error('no 2D context');
    const painter = new SvgPainter(context, width, height);
    chart.draw(painter, { width, height, scale: 1 });
    download(new Blob([painter.document(shownWidth, shownHeight)], { type: 'image/svg+xml' }), `${name}.svg`);
}

// Hands a file to the browser's downloads.
export function download(blob: Blob, fileName: string): void {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The download reads the blob after the click returns; some browsers only when they get to it.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// What a failed copy says: the browser refused the clipboard (no permission, or too old for pictures).
export const copyFailed = 'クリップボードへコピーできませんでした。';
export const saveFailed = 'ファイルを保存できませんでした。';

// Runs a button's copy or export, telling the user when the browser refused it.
export function onExport(button: HTMLButtonElement, action: () => unknown, failed: string,
                         showMessage: (text: string) => void): void {
    button.addEventListener('click', async () => {
        try {
            await action();
        } catch {
            showMessage(failed);
        }
    });
}
