// How quickly the lesson page answers in Debian's chromium. Run by scripts/bench-page.sh, which says what is
// timed; arguments: the site folder, then data files (the first is the one whose load counts with the start).
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, resolve, sep } from 'node:path';

const [siteArgument, ...dataFiles] = process.argv.slice(2);
const site = resolve(siteArgument);
const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const starts = 10; // page loads timed
const steps = 50; // slider steps timed per file

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css', '.dat': 'text/plain' };
const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(site, `.${path.endsWith('/') ? `${path}index.html` : path}`);
    if (!file.startsWith(site + sep)) {
        response.writeHead(403).end();
        return;
    }
    try {
        const body = await readFile(file);
        response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' }).end(body);
    } catch {
        response.writeHead(404).end();
    }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const origin = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Times on the page's own clock (milliseconds since its navigation began): when the lesson stopped being
// busy, when a file was chosen, and the first frame after the data count changed.
function recordMoments() {
    window.moments = {};
    new MutationObserver(() => {
        const lesson = document.getElementById('lesson');
        const count = document.getElementById('data-count');
        if (lesson && lesson.getAttribute('aria-busy') !== 'true' && window.moments.ready === undefined)
            window.moments.ready = performance.now();
        if (count && count.textContent !== '' && window.moments.shown === undefined && window.moments.chosen !== undefined)
            requestAnimationFrame(() => { window.moments.shown = performance.now(); });
    }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    document.addEventListener('change', (event) => { window.moments.chosen = event.timeStamp; }, true);
}

async function openPage() {
    const context = await browser.newContext();
    await context.addInitScript(recordMoments);
    const page = await context.newPage();
    await page.goto(origin);
    await page.waitForFunction(() => window.moments.ready !== undefined);
    return { context, page };
}

async function chooseFile(page, file) {
    await page.locator('#file-input').setInputFiles(file);
    await page.waitForFunction(() => window.moments.shown !== undefined, null, { timeout: 120000 });
    return page.evaluate(() => window.moments);
}

const rows = [];
const summary = (what, values, times) => {
    const sorted = [...times].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
    rows.push([what, values, String(times.length), at(0.5).toFixed(1), at(0.95).toFixed(1)]);
};
const valueCount = (file) => readFileSync(file, 'latin1').split('\n').filter((l) => l.trim() !== '').length;

// The start of the page, and each file's load chosen as soon as the page is ready. The sum leaves out the
// automation's round trip between the page being ready and the file being chosen.
for (const [index, file] of dataFiles.entries()) {
    const ready = [], shown = [], both = [];
    for (let run = 0; run < (index === 0 ? starts : 3); ++run) {
        const { context, page } = await openPage();
        const moments = await chooseFile(page, file);
        ready.push(moments.ready);
        shown.push(moments.shown - moments.chosen);
        both.push(moments.ready + moments.shown - moments.chosen);
        await context.close();
    }
    const values = String(valueCount(file));
    if (index === 0)
        summary('page ready', '-', ready);
    summary('file shown after choosing', values, shown);
    if (index === 0)
        summary('page ready + file shown', values, both);
}

// One slider step's redraw: from the key's event to the chart drawn (the canvas's description is set after
// the drawing and the table; the frame's paint follows), and to the next frame after it (an upper bound
// that includes that paint).
function measureStep() {
    return new Promise((done, fail) => {
        setTimeout(() => fail(new Error('no redraw within 30 s of the key')), 30000);
        const slider = document.getElementById('class-start-slider');
        const canvas = document.getElementById('chart-canvas');
        let pressed = null;
        slider.addEventListener('keydown', (event) => { pressed = event.timeStamp; }, { capture: true, once: true });
        const chartWatch = new MutationObserver(() => {
            const drawn = performance.now();
            chartWatch.disconnect();
            requestAnimationFrame(() => done({ drawn: drawn - pressed, frame: performance.now() - pressed }));
        });
        chartWatch.observe(canvas, { attributes: true, attributeFilter: ['aria-label'] });
    });
}

for (const file of dataFiles) {
    const { context, page } = await openPage();
    await chooseFile(page, file);
    const values = String(valueCount(file));
    // The first class well below the minimum, so that every step moves it right.
    const minimum = readFileSync(file, 'latin1').split('\n').filter((l) => l.trim() !== '').map(Number)
        .reduce((a, b) => Math.min(a, b), Infinity);
    const places = (await page.locator('#class-start').inputValue()).split('.')[1]?.length ?? 0;
    await page.locator('#class-start').fill((Math.floor(minimum) - 10).toFixed(places));
    await page.getByRole('button', { name: '度数分布表の作成', exact: true }).click();
    await page.getByRole('button', { name: 'グラフの作成', exact: true }).click();
    await page.waitForFunction(() => !document.querySelector('#chart-canvas').getAttribute('aria-label').includes('まだ'));
    await page.getByRole('slider', { name: '最初の階級の最小値のスライダー' }).focus();
    const times = { drawn: [], frame: [] };
    for (let step = 0; step < steps; ++step) {
        await page.evaluate((source) => { window.pendingStep = new Function(`return (${source})()`)(); }, measureStep.toString());
        await page.keyboard.press('ArrowRight');
        const measured = await page.evaluate(() => window.pendingStep);
        for (const key of Object.keys(times))
            times[key].push(measured[key]);
    }
    summary('slider step -> chart drawn', values, times.drawn);
    summary('slider step -> next frame', values, times.frame);
    await context.close();
}

await browser.close();
server.close();

const heading = ['what', 'values', 'n', 'median ms', 'p95 ms'];
const widths = heading.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
for (const row of [heading, ...rows])
    console.log(row.map((cell, i) => (i === 0 ? cell.padEnd(widths[i]) : cell.padStart(widths[i]))).join('  '));
