// Copy and export of the lesson's table and chart in Debian's chromium, driven as a pupil does: what reaches
// the clipboard and the downloads must be the table's cells and the chart the core draws, at the sizes asked.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { axeViolations, button, readClipboard, useBrowser } from './browser.mjs';
import { source } from './support.mjs';

const openPage = useBrowser();

const tablePanel = (page) => page.getByRole('region', { name: '度数分布表' });
const chartPanel = (page) => page.getByRole('region', { name: 'グラフ' });
const exportButtons = (page) => [[tablePanel(page), 'クリップボードへコピー'], [tablePanel(page), 'CSVで保存'],
    [chartPanel(page), 'クリップボードへコピー'], [chartPanel(page), 'PNGで保存'], [chartPanel(page), 'SVGで保存']]
    .map(([panel, name]) => button(panel, name));

// A download started by clicking `control`: its suggested name and its bytes.
async function download(page, control) {
    const [file] = await Promise.all([page.waitForEvent('download'), control.click()]);
    return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

// A PNG's size from its IHDR chunk, after checking the signature.
function pngSize(bytes) {
    assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
    assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR');
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// How far a picture (a PNG or SVG file, drawn by the browser at `factor` times the canvas's size) shows what
// the chart's canvas shows: at points of the canvas inside a plain area (its 5 × 5 pixels alike), the
// picture's colour there. Gives the share of such points that agree and the share of the picture not white.
function compareWithCanvas(page, bytes, type, factor) {
    return page.evaluate(async ({ base64, type, factor }) => {
        const shown = document.querySelector('#chart-canvas');
        const w = shown.width, h = shown.height;
        const seen = shown.getContext('2d').getImageData(0, 0, w, h).data;
        const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type });
        const image = new Image();
        image.src = URL.createObjectURL(blob);
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = w * factor;
        canvas.height = h * factor;
        const context = canvas.getContext('2d');
        context.fillStyle = '#fff';
        context.fillRect(0, 0, canvas.width, canvas.height);
        context.drawImage(image, 0, 0, canvas.width, canvas.height);
        const drawn = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const at = (data, width, x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 3);
        const alike = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 24);
        let points = 0, agreeing = 0;
        for (let y = 3; y < h - 3; y += 3)
            for (let x = 3; x < w - 3; x += 3) {
                const colour = at(seen, w, x, y);
                let plain = true;
                for (let dy = -2; dy <= 2 && plain; dy++)
                    for (let dx = -2; dx <= 2 && plain; dx++)
                        plain = alike(at(seen, w, x + dx, y + dy), colour);
                if (!plain)
                    continue;
                points++;
                const c = Math.floor(factor * x + factor / 2);
                if (alike(at(drawn, canvas.width, c, Math.floor(factor * y + factor / 2)), colour))
                    agreeing++;
            }
        let coloured = 0;
        for (let i = 0; i < drawn.length; i += 4)
            if (drawn[i] < 200 || drawn[i + 1] < 200 || drawn[i + 2] < 200)
                coloured++;
        return { points, agreeing: agreeing / points, coloured: coloured / (drawn.length / 4) };
    }, { base64: Buffer.from(bytes).toString('base64'), type, factor });
}

test('the table and the chart copied and saved, as shown', async (t) => {
    const page = await openPage(t, { acceptDownloads: true, viewport: { width: 1366, height: 768 },
        permissions: ['clipboard-read', 'clipboard-write'] });

    for (const control of exportButtons(page))
        assert.ok(await control.isDisabled(), 'nothing to copy or save before a table and a chart');
    await page.getByLabel('データの読み込み', { exact: true }).setInputFiles(join(source, 'examples/heights.dat'));
    await page.waitForFunction(() => document.querySelector('#data-list').value !== '');
    await button(page, 'グラフの作成').click();
    await page.getByRole('img', { name: /ヒストグラム/ }).waitFor();
    const rows = await page.getByRole('table', { name: '度数分布表' }).evaluate((table) =>
        [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.ok(rows.length > 3);
    const canvas = await page.locator('#chart-canvas').evaluate((c) =>
        ({ width: c.width, height: c.height, shownWidth: c.clientWidth, shownHeight: c.clientHeight }));

    await t.test('the controls: enabled, large enough to touch, no accessibility violation', async () => {
        for (const control of exportButtons(page)) {
            assert.ok(await control.isEnabled());
            const box = await control.boundingBox();
            assert.ok(box.width >= 44 && box.height >= 44, `${await control.textContent()}: ${box.width} × ${box.height}`);
        }
        assert.deepEqual(await axeViolations(page), []);
    });

    await t.test('the table copied: its cells tab-separated and as an HTML table, in one write', async () => {
        await button(tablePanel(page), 'クリップボードへコピー').click();
        const clipboard = await readClipboard(page, 'text/html');
        assert.equal(clipboard['text/plain'], rows.map((cells) => `${cells.join('\t')}\r\n`).join(''));
        const html = clipboard['text/html'];
        assert.match(html, /<table>/);
        const htmlCells = [...html.matchAll(/<tr>(.*?)<\/tr>/g)].map(([, row]) =>
            [...row.matchAll(/<t[hd]>(.*?)<\/t[hd]>/g)].map(([, cell]) => cell));
        assert.deepEqual(htmlCells, rows);
    });

    await t.test('the table saved as CSV: UTF-8 with its byte order mark, the cells, CR LF', async () => {
        // By the keyboard this time: the control is reached and pressed as any button.
        const control = button(tablePanel(page), 'CSVで保存');
        const [file] = await Promise.all([page.waitForEvent('download'), control.focus().then(() => page.keyboard.press('Enter'))]);
        const bytes = await readFile(await file.path());
        assert.equal(file.suggestedFilename(), 'heights.csv');
        assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
        assert.equal(bytes.subarray(3).toString('utf8'), rows.map((cells) => `${cells.join(',')}\r\n`).join(''));
    });

    await t.test('the chart copied: a PNG of the canvas', async () => {
        await button(chartPanel(page), 'クリップボードへコピー').click();
        const clipboard = await readClipboard(page, 'image/png');
        const bytes = Buffer.from(clipboard['image/png'], 'base64');
        assert.deepEqual(pngSize(bytes), { width: canvas.width, height: canvas.height });
        const { agreeing } = await compareWithCanvas(page, bytes, 'image/png', 1);
        assert.ok(agreeing > 0.99, `${agreeing} of the canvas's plain areas`);
    });

    await t.test('the chart saved as PNG: twice the shown size, the same chart drawn again', async () => {
        const { name, bytes } = await download(page, button(chartPanel(page), 'PNGで保存'));
        assert.equal(name, 'heights.png');
        assert.deepEqual(pngSize(bytes), { width: 2 * canvas.shownWidth, height: 2 * canvas.shownHeight });
        const { points, agreeing, coloured } = await compareWithCanvas(page, bytes, 'image/png', 2);
        assert.ok(points > 100 && agreeing > 0.95, `${agreeing} of ${points} plain areas alike`);
        assert.ok(coloured > 0.02, `${coloured} of the picture coloured`);
    });

    await t.test('the chart saved as SVG: the same drawing, its labels as texts and its bars as rectangles', async () => {
        const { name, bytes } = await download(page, button(chartPanel(page), 'SVGで保存'));
        assert.equal(name, 'heights.svg');
        const found = await page.evaluate((text) => {
            const svg = new DOMParser().parseFromString(text, 'image/svg+xml');
            return {
                error: svg.querySelector('parsererror')?.textContent ?? null,
                root: svg.documentElement.localName,
                size: [svg.documentElement.getAttribute('width'), svg.documentElement.getAttribute('height')],
                texts: [...svg.querySelectorAll('text')].map((e) => e.textContent),
                fills: [...svg.querySelectorAll('rect')].map((e) => e.getAttribute('fill')),
            };
        }, bytes.toString('utf8'));
        assert.equal(found.error, null);
        assert.equal(found.root, 'svg');
        assert.deepEqual(found.size.map(Number), [canvas.shownWidth, canvas.shownHeight]);
        // The axis labels: the classes' ends under the bars (every other one where they would crowd), the
        // frequencies' scale from 0 beside them.
        const classes = rows.slice(1).filter((cells) => cells[0] !== '合計');
        const ends = classes.map((cells) => cells[0].match(/^[\d.]+/)?.[0]);
        const labels = found.texts.filter((text) => ends.includes(text));
        assert.equal(labels[0], ends[0], `the first class's lower end among ${found.texts.join(' ')}`);
        assert.ok(labels.length >= ends.length / 2, `${labels.join(' ')} of ${ends.join(' ')}`);
        assert.ok(found.texts.includes('0'), `the frequencies' 0 among ${found.texts.join(' ')}`);
        // A bar for each class with data, filled in one colour (the background's white is not a bar).
        const counts = {};
        for (const fill of found.fills)
            if (fill !== 'none' && fill !== 'rgb(255,255,255)')
                counts[fill] = (counts[fill] ?? 0) + 1;
        const bars = classes.filter((cells) => Number(cells[1]) > 0).length;
        assert.ok(Object.values(counts).some((n) => n >= bars), `${bars} bars among ${JSON.stringify(counts)}`);
        const { points, agreeing } = await compareWithCanvas(page, bytes, 'image/svg+xml', 1);
        assert.ok(points > 100 && agreeing > 0.95, `${agreeing} of ${points} plain areas alike`);
    });

    await t.test('a new data file: nothing of the file before to copy or save', async () => {
        const before = await page.locator('#data-list').inputValue();
        await page.getByLabel('データの読み込み', { exact: true }).setInputFiles(join(source, 'examples/books.dat'));
        await page.waitForFunction((previous) => document.querySelector('#data-list').value !== previous, before);
        for (const control of exportButtons(page))
            assert.ok(await control.isDisabled(), await control.textContent());
    });
});
