// The lesson page in Debian's chromium, driven as a pupil drives it: files chosen in the file input, texts
// typed into the fields, buttons clicked, sliders dragged. What it shows must be what the native program
// prints for the same file and settings, and its chart what the core draws.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
    axeViolations, button, field, fixture, lines, messageDialog, readMessages, settle, tableCells, typeInto, useBrowser,
} from './browser.mjs';
import { runNative, webBuild } from './support.mjs';

const openPage = useBrowser();

// Chooses files in the file input and waits for the page to take them: the data list changes, or a message.
async function loadFile(page, ...names) {
    const before = await field(page, 'データ').inputValue();
    await page.getByLabel('データの読み込み', { exact: true }).setInputFiles(names.map(fixture));
    await page.waitForFunction((previous) => document.querySelector('#message-dialog').open
        || document.querySelector('#data-list').value !== previous, before);
}

// The native program's answers: rows of TAB-separated cells, and its messages on standard error.
function nativeRun(args) {
    const r = runNative(args);
    return { status: r.status, rows: lines(r.stdout.toString('utf8')).map((line) => line.split('\t')), messages: lines(r.stderr.toString('utf8')) };
}
const nativeStats = (name) => nativeRun(['stats', name]);
const nativeTable = (name, { start, width, relative = false }) =>
    nativeRun(['table', name, '--start', start, '--width', width, ...(relative ? ['--relative'] : [])]);

// The table as built now from the texts in the fields, compared with the native program's.
async function assertTableMatches(page, name, relative = false) {
    const settings = { start: await field(page, '最初の階級の最小値').inputValue(), width: await field(page, '階級の幅').inputValue(), relative };
    const expected = nativeTable(name, settings);
    assert.equal(expected.status, 0, expected.messages.join('\n'));
    assert.deepEqual(await tableCells(page, '度数分布表'), expected.rows, `${name} ${JSON.stringify(settings)}`);
    return { settings, expected };
}

const canvasPixels = (page) => page.locator('#chart-canvas').evaluate((canvas) =>
    Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data));
const sameBytes = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);

// The core's own drawing of the file with the settings, at the page canvas's size and scale, against the
// page's canvas: the count of differing bytes, and the sizes.
async function compareWithCore(page, name, kind, settings) {
    const bytes = Array.from(readFileSync(fixture(name)));
    return page.locator('#chart-canvas').evaluate(async (canvas, { bytes, name, kind, settings }) => {
        const { default: createCore } = await import(new URL('kestrila-core.mjs', document.baseURI).href);
        const core = await createCore();
        core.load(name, new Uint8Array(bytes));
        // The page may draw the desktop's chart size zoomed to its box; it says so on the canvas.
        const scale = Number(canvas.dataset.scale ?? window.devicePixelRatio);
        const width = Number(canvas.dataset.width ?? canvas.width / scale);
        const height = Number(canvas.dataset.height ?? canvas.height / scale);
        const fresh = document.createElement('canvas');
        fresh.width = canvas.width;
        fresh.height = canvas.height;
        const context = fresh.getContext('2d');
        const drawn = core.draw(context, kind, settings, { width, height, scale });
        const mine = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const theirs = context.getImageData(0, 0, fresh.width, fresh.height).data;
        let differing = 0;
        for (let i = 0; i < mine.length; ++i)
            differing += mine[i] !== theirs[i];
        return { drawn: drawn.drawn, differing, size: [canvas.width, canvas.height], css: [canvas.clientWidth, canvas.clientHeight], drawnAt: [width, height, scale] };
    }, { bytes, name: name.split('/').pop(), kind, settings });
}

async function buildTableAndChart(page, name = null) {
    if (name !== null)
        await loadFile(page, name);
    await button(page, '度数分布表の作成').click();
    await page.getByRole('table', { name: '度数分布表' }).waitFor();
    await button(page, 'グラフの作成').click();
    await page.waitForFunction(() => !document.querySelector('#chart-canvas').getAttribute('aria-label').includes('まだ'));
}

// The problem file as the program reads it (CP932), with the line ends a text area gives.
function problemText(name) {
    const text = spawnSync('iconv', ['-f', 'CP932', '-t', 'UTF-8', fixture(name)]).stdout.toString('utf8');
    return text.replace(/\r\n?/g, '\n');
}

describe('the lesson through the page, against the native program', () => {
    // Heights, books and temperature have several modes (最頻値1, 最頻値2...); sprint50m has decimals.
    const lessons = [
        { name: 'examples/heights.dat', problem: 'examples/heights.prob', start: '140', width: '5', relative: true },
        { name: 'examples/sprint50m.dat', width: '0.5' },
        { name: 'examples/books.dat', start: '0', width: '2' },
        { name: 'examples/temperature.dat', start: '23', width: '1.5', relative: true },
    ];
    for (const lesson of lessons) {
        test(`${lesson.name}: data, statistics, table and chart`, async (t) => {
            const page = await openPage(t);
            await loadFile(page, lesson.name, ...(lesson.problem ? [lesson.problem] : []));
            const stats = nativeStats(lesson.name);
            assert.equal(stats.status, 0);
            const values = lines(readFileSync(fixture(lesson.name), 'latin1'));
            assert.deepEqual(lines(await field(page, 'データ').inputValue()), values);
            assert.equal(await page.locator('#data-count').textContent(), String(values.length));
            // The minimum, as the statistics print it, is where the classes start until the pupil says otherwise.
            assert.equal(await field(page, '最初の階級の最小値').inputValue(), stats.rows[0][1]);
            if (lesson.problem)
                assert.equal(await field(page, '問題').inputValue(), problemText(lesson.problem));

            await button(page, '代表値の計算').click();
            const statistics = await tableCells(page, '代表値');
            assert.deepEqual(statistics.slice(1), stats.rows);

            if (lesson.start !== undefined)
                await typeInto(page, '最初の階級の最小値', lesson.start);
            await typeInto(page, '階級の幅', lesson.width);
            if (lesson.relative)
                await page.getByLabel('相対度数付き').check();
            await button(page, '度数分布表の作成').click();
            const { expected } = await assertTableMatches(page, lesson.name, lesson.relative);
            assert.equal(await messageDialog(page).isVisible(), false, 'no message for a table in range');

            await button(page, 'グラフの作成').click();
            const canvas = page.getByRole('img', { name: /ヒストグラム/ });
            await canvas.waitFor();
            // The description reads the chart out: its kind, then every class in order with its frequency.
            const description = await canvas.getAttribute('aria-label');
            const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
            const reading = new RegExp(`^ヒストグラム${expected.rows.slice(1, -1)
                .map(([range, count]) => `.*?${escape(range)}[^0-9]*?度数[^0-9]*?${count}(?![0-9])`).join('')}`);
            assert.match(description, reading);
            assert.ok((await canvasPixels(page)).some((v, i) => i % 4 !== 3 && v !== 255), 'the chart has ink');
            await assertChartIsCores(page, lesson.name);
        });
    }

    // The other ways in: a sample from the site, a column pasted from a spreadsheet.
    const otherWays = [
        {
            way: 'サンプル', name: 'examples/sprint50m.dat', load: async (page) => {
                await page.getByLabel('サンプル', { exact: true }).selectOption({ label: '50m走の記録' });
                await button(page, 'サンプルを開く').click();
            },
        },
        {
            way: '貼り付け', name: 'tests/fixtures/web/two_decimals.dat', load: async (page) => {
                await page.getByText('貼り付け', { exact: true }).click();
                await field(page, '貼り付け（表計算ソフトの縦1列、1行に1つの数値）').click();
                for (const value of lines(readFileSync(fixture('tests/fixtures/web/two_decimals.dat'), 'latin1'))) {
                    await page.keyboard.type(value);
                    await page.keyboard.press('Enter');
                }
                await button(page, '貼り付けたデータを使う').click();
            },
        },
    ];
    for (const { way, name, load } of otherWays) {
        test(`${way}: the data of ${name}, its statistics and its table`, async (t) => {
            const page = await openPage(t);
            await load(page);
            await page.waitForFunction(() => document.querySelector('#data-count').textContent !== '');
            const values = lines(readFileSync(fixture(name), 'latin1'));
            assert.deepEqual(lines(await field(page, 'データ').inputValue()), values);
            assert.equal(await page.locator('#data-count').textContent(), String(values.length));
            await button(page, '代表値の計算').click();
            assert.deepEqual((await tableCells(page, '代表値')).slice(1), nativeStats(name).rows);
            await typeInto(page, '階級の幅', '0.5');
            await button(page, '度数分布表の作成').click();
            await assertTableMatches(page, name);
        });
    }

    test('a file that fails to load: the native program\'s message, and nothing left of the file before', async (t) => {
        const page = await openPage(t);
        await loadFile(page, 'examples/heights.dat');
        await button(page, '代表値の計算').click();
        await button(page, '度数分布表の作成').click();
        const name = 'tests/fixtures/load/later_line_fails.dat';
        await loadFile(page, name);
        const expected = nativeStats(name);
        assert.notEqual(expected.status, 0);
        assert.deepEqual(await readMessages(page), expected.messages);
        // The lines read up to the failing one stay in view, so the pupil sees where it went wrong.
        assert.deepEqual(lines(await field(page, 'データ').inputValue()), lines(readFileSync(fixture(name), 'latin1')).slice(0, 7));
        assert.equal(await page.locator('#data-count').textContent(), '');
        assert.equal(await page.getByRole('table', { name: '度数分布表' }).isVisible(), false);
    });

    test('after a file that fails to load, 代表値の計算 shows no statistics of the file before', async (t) => {
        const page = await openPage(t);
        await loadFile(page, 'examples/heights.dat');
        await button(page, '代表値の計算').click();
        await loadFile(page, 'tests/fixtures/load/later_line_fails.dat');
        await readMessages(page);
        await button(page, '代表値の計算').click();
        const statistics = page.getByRole('table', { name: '代表値' });
        if (await statistics.isVisible())
            assert.deepEqual((await tableCells(page, '代表値')).slice(1), []);
    });

    // A Japanese keyboard left in full-width mode types full-width digits and points.
    test('full-width digits typed into the class fields are read as plain ones', async (t) => {
        const page = await openPage(t);
        const name = 'examples/heights.dat';
        await loadFile(page, name);
        for (const [label, typed, plain] of [['最初の階級の最小値', '１４０．０', '140.0'], ['階級の幅', '２．５', '2.5']]) {
            await field(page, label).click();
            await page.keyboard.press('ControlOrMeta+a');
            await page.keyboard.type(typed);
            assert.equal(await field(page, label).inputValue(), plain);
        }
        await button(page, '度数分布表の作成').click();
        await assertTableMatches(page, name);
    });

    test('a first class above the minimum: the native warning, and the table still built', async (t) => {
        const page = await openPage(t);
        const name = 'examples/heights.dat';
        await loadFile(page, name);
        await typeInto(page, '最初の階級の最小値', '150');
        await button(page, '度数分布表の作成').click();
        const expected = nativeTable(name, { start: '150', width: '5' });
        assert.ok(expected.messages.length > 0, 'the native program warns');
        assert.deepEqual(await readMessages(page), expected.messages);
        assert.deepEqual(await tableCells(page, '度数分布表'), expected.rows);
    });
});

// The settings the chart is drawn with, read from the page's fields as the pupil left them.
async function chartSettings(page) {
    return {
        start: await field(page, '最初の階級の最小値').inputValue(),
        width: await field(page, '階級の幅').inputValue(),
        relative: await page.getByLabel('相対度数付き').isChecked(),
        ystep: await page.locator('#option-ystep').inputValue(),
        xunit: await page.locator('#option-xunit').inputValue(),
        yunit: await page.locator('#option-yunit').inputValue(),
        xmax: await page.locator('#option-xmax').inputValue(),
        title: await page.locator('#option-title').isChecked(),
        markers: await page.getByLabel('代表値付き').isChecked(),
    };
}

async function assertChartIsCores(page, name, kind = 'histogram') {
    const settings = await chartSettings(page);
    const compared = await compareWithCore(page, name, kind, settings);
    assert.ok(compared.drawn, `the core draws ${JSON.stringify(settings)}`);
    assert.equal(compared.differing, 0, `bytes differing from the core's drawing ${JSON.stringify({ ...compared, settings })}`);
    return compared;
}

const waitForChart = (page, previousLabel) => page.waitForFunction((previous) =>
    document.querySelector('#chart-canvas').getAttribute('aria-label') !== previous, previousLabel);

describe('the sliders', () => {
    const sliders = [
        { slider: '最初の階級の最小値のスライダー', field: '最初の階級の最小値' },
        { slider: '階級の幅のスライダー', field: '階級の幅' },
    ];
    for (const { slider, field: label } of sliders) {
        test(`dragging ${slider} rebuilds the table and the chart`, async (t) => {
            const page = await openPage(t);
            const name = 'examples/heights.dat';
            await buildTableAndChart(page, name);
            const before = { text: await field(page, label).inputValue(), cells: await tableCells(page, '度数分布表'), pixels: await canvasPixels(page) };
            const label0 = await page.locator('#chart-canvas').getAttribute('aria-label');

            const range = page.getByRole('slider', { name: slider, exact: true });
            assert.equal(await range.isEnabled(), true, 'the slider is live once the file is loaded');
            const box = await range.boundingBox();
            const y = box.y + box.height / 2;
            await page.mouse.move(box.x + box.width * 0.3, y);
            await page.mouse.down();
            for (let step = 1; step <= 10; ++step)
                await page.mouse.move(box.x + box.width * (0.3 + 0.04 * step), y);
            await page.mouse.up();
            await waitForChart(page, label0);
            await settle(page);

            const text = await field(page, label).inputValue();
            assert.notEqual(text, before.text, 'the field follows the slider');
            assert.equal(await range.getAttribute('aria-valuetext'), text, 'the slider reads out the field\'s value');
            const { expected } = await assertTableMatches(page, name);
            assert.notDeepEqual(expected.rows, before.cells);
            assert.equal(sameBytes(await canvasPixels(page), before.pixels), false, 'the chart is redrawn');
            await assertChartIsCores(page, name);
        });
    }

    // One key press is one step of the data's precision: tenths for heights, ones for a count. The first
    // class starts below the minimum, where the start slider has room to move right.
    const steps = [
        { name: 'examples/heights.dat', start: '140', step: 0.1 },
        { name: 'examples/books.dat', start: '-2', step: 1 },
        { name: 'tests/fixtures/web/two_decimals.dat', start: '0.5', width: '0.5', step: 0.01 },
    ];
    for (const { name, start, width, step } of steps) {
        test(`the arrow keys move the sliders of ${name} by ${step}`, async (t) => {
            const page = await openPage(t);
            await loadFile(page, name);
            await typeInto(page, '最初の階級の最小値', start);
            if (width !== undefined)
                await typeInto(page, '階級の幅', width);
            await buildTableAndChart(page);
            for (const { slider, field: label } of sliders) {
                const before = await field(page, label).inputValue();
                const chartLabel = await page.locator('#chart-canvas').getAttribute('aria-label');
                await page.getByRole('slider', { name: slider, exact: true }).focus();
                await page.keyboard.press('ArrowRight');
                await page.waitForFunction(([id, previous]) => document.getElementById(id).value !== previous,
                    [await field(page, label).getAttribute('id'), before]);
                const after = await field(page, label).inputValue();
                assert.ok(Math.abs(Number(after) - Number(before) - step) < step / 1000, `${label}: ${before} -> ${after}`);
                await waitForChart(page, chartLabel);
                await settle(page);
                await assertTableMatches(page, name);
            }
            await assertChartIsCores(page, name);
        });
    }

    test('before the table is built a slider only sets its field; after, it rebuilds the table but draws no chart', async (t) => {
        const page = await openPage(t);
        const name = 'examples/heights.dat';
        await loadFile(page, name);
        const width = page.getByRole('slider', { name: '階級の幅のスライダー', exact: true });
        await width.focus();
        await page.keyboard.press('ArrowRight');
        await settle(page);
        assert.equal(await field(page, '階級の幅').inputValue(), '5.1');
        assert.equal(await page.getByRole('table', { name: '度数分布表' }).isVisible(), false);

        await button(page, '度数分布表の作成').click();
        await width.focus();
        await page.keyboard.press('ArrowRight');
        await settle(page);
        assert.equal(await field(page, '階級の幅').inputValue(), '5.2');
        await assertTableMatches(page, name);
        assert.match(await page.locator('#chart-canvas').getAttribute('aria-label'), /まだ/);
    });
});

describe('the chart is the core\'s drawing', () => {
    const cases = [
        { kind: 'histogram', label: 'ヒストグラム' },
        { kind: 'polygon', label: '度数多角形', markers: true },
    ];
    for (const { kind, label, markers } of cases) {
        test(`${kind}${markers ? ' with the statistics marked' : ''} at device pixel ratio 1 and 2`, async (t) => {
            const sizes = [];
            for (const scale of [1, 2]) {
                const page = await openPage(t, { deviceScaleFactor: scale });
                const name = 'examples/heights.dat';
                await loadFile(page, name);
                await typeInto(page, '最初の階級の最小値', '140');
                await button(page, '度数分布表の作成').click();
                await page.getByLabel(label, { exact: true }).check();
                if (markers)
                    await page.getByLabel('代表値付き').check();
                await button(page, 'グラフの作成').click();
                await page.getByRole('img', { name: new RegExp(label) }).waitFor();
                const compared = await assertChartIsCores(page, name, kind);
                // Drawn for the screen's density: about a bitmap pixel per device pixel (exactly, below).
                const density = compared.size.map((v, i) => v / compared.css[i]);
                assert.ok(density.every((d) => Math.abs(d - scale) < scale * 0.02), `bitmap ${compared.size} in ${compared.css} CSS pixels at ${scale}`);
                sizes.push(compared.css);
            }
            assert.deepEqual(sizes[1], sizes[0], 'the same size on the page at either density');
        });
    }

    // A canvas pixel per device pixel: a bitmap stretched or squeezed into its box blurs the lines.
    test('the canvas bitmap fills its box one to one at device pixel ratio 1 and 2', async (t) => {
        for (const scale of [1, 2]) {
            const page = await openPage(t, { deviceScaleFactor: scale });
            await buildTableAndChart(page, 'examples/heights.dat');
            const sizes = await page.locator('#chart-canvas').evaluate((canvas) =>
                ({ bitmap: [canvas.width, canvas.height], box: [canvas.clientWidth, canvas.clientHeight] }));
            assert.deepEqual(sizes.bitmap, sizes.box.map((v) => v * scale), `${JSON.stringify(sizes)} at ${scale}`);
        }
    });
});

test('no accessibility violations in any state of the lesson', async (t) => {
    const page = await openPage(t);
    const found = {};
    const check = async (state) => {
        found[state] = await axeViolations(page);
    };
    await check('started');
    await loadFile(page, 'examples/heights.dat', 'examples/heights.prob');
    await check('loaded');
    await button(page, '代表値の計算').click();
    await button(page, '度数分布表の作成').click();
    await page.getByRole('table', { name: '度数分布表' }).waitFor();
    await check('table built');
    await button(page, 'グラフの作成').click();
    await page.getByRole('img', { name: /ヒストグラム/ }).waitFor();
    await check('chart drawn');
    await button(page, 'オプション').click();
    await page.getByRole('dialog').waitFor();
    await check('options open');
    await button(page, 'キャンセル').click();
    await page.getByRole('dialog').waitFor({ state: 'hidden' });
    await typeInto(page, '階級の幅', 'x');
    await button(page, '度数分布表の作成').click();
    await messageDialog(page).waitFor();
    await check('message shown');
    const report = Object.entries(found).flatMap(([state, lines]) => lines.map((line) => `${state}: ${line}`));
    assert.deepEqual(report, []);
});

test('the options dialog: OK applies, キャンセル and Esc restore', async (t) => {
    const page = await openPage(t);
    const name = 'examples/heights.dat';
    await buildTableAndChart(page, name);
    const options = page.getByRole('dialog', { name: 'ヒストグラムのオプション' });
    const open = async () => {
        await button(page, 'オプション').click();
        await options.waitFor();
    };
    // Each option as the pupil sets it, and as the dialog shows it.
    const texts = ['Y軸の刻み幅', 'X軸の単位', 'Ｙ軸の単位', 'X軸の最大値'];
    const titleBox = options.getByLabel('階級の最小値や幅の表示');
    const set = async (values) => {
        for (const [i, label] of texts.entries())
            await typeInto(page, label, values[i], options);
        if ((await titleBox.isChecked()) !== values[texts.length])
            await titleBox.click();
    };
    const shown = async () => [...await Promise.all(texts.map((label) => field(options, label).inputValue())), await titleBox.isChecked()];
    const plain = await canvasPixels(page);

    await open();
    const applied = ['2', 'cm', '人', '200', true];
    await set(applied);
    await button(options, 'OK').click();
    await options.waitFor({ state: 'hidden' });
    // The dialog's close event, which applies the options, comes in a task of its own.
    await settle(page);
    const withOptions = await canvasPixels(page);
    assert.equal(sameBytes(withOptions, plain), false, 'the chart changes with the options');
    await assertChartIsCores(page, name);

    for (const close of [(o) => button(o, 'キャンセル').click(), () => page.keyboard.press('Escape')]) {
        await open();
        assert.deepEqual(await shown(), applied, 'the dialog opens with the applied options');
        await set(['9', 'm', '件', '300', false]);
        await close(options);
        await options.waitFor({ state: 'hidden' });
        await settle(page);
        await open();
        assert.deepEqual(await shown(), applied, 'closing without OK keeps the options as they were');
        await button(options, 'キャンセル').click();
        await options.waitFor({ state: 'hidden' });
        await settle(page);
        assert.ok(sameBytes(await canvasPixels(page), withOptions), 'nor does the chart change');
    }
});

describe('devices', () => {
    const devices = [
        { name: 'desktop-1366x768', viewport: { width: 1366, height: 768 } },
        { name: 'desktop-1180x820', viewport: { width: 1180, height: 820 } },
        { name: 'ipad-820x1180', viewport: { width: 820, height: 1180 }, hasTouch: true },
        { name: 'phone-390x844', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    ];
    for (const { name, ...options } of devices) {
        test(`${name}: fits the width, targets large enough, focus shown`, async (t) => {
            const page = await openPage(t, options);
            await loadFile(page, 'examples/heights.dat', 'examples/heights.prob');
            await button(page, '代表値の計算').click();
            await button(page, '度数分布表の作成').click();
            await button(page, 'グラフの作成').click();
            await page.getByRole('img', { name: /ヒストグラム/ }).waitFor();
            mkdirSync(join(webBuild, 'screenshots'), { recursive: true });
            await page.screenshot({ path: join(webBuild, 'screenshots', `${name}.png`), fullPage: true });

            const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
            assert.ok(widths[0] <= widths[1], `no sideways scrolling: content ${widths[0]} px in ${widths[1]} px`);

            // What a finger or pointer hits: a check box's or radio button's label, the file input's label.
            const small = await page.evaluate(() => {
                const targets = new Set();
                for (const element of document.querySelectorAll('button, input, select, summary, textarea')) {
                    const target = element.matches('input[type=checkbox], input[type=radio], input[type=file]')
                        ? element.closest('label') ?? element.labels?.[0] : element;
                    if (target)
                        targets.add(target);
                }
                const visible = [...targets].filter((e) => e.checkVisibility());
                return {
                    count: visible.length,
                    small: visible.map((e) => [e, e.getBoundingClientRect()]).filter(([, r]) => r.width < 44 || r.height < 44)
                        .map(([e, r]) => `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ''} "${(e.textContent || e.getAttribute('aria-label') || '').trim().slice(0, 20)}" ${Math.round(r.width)}x${Math.round(r.height)}`),
                };
            });
            assert.ok(small.count >= 15, `only ${small.count} targets found`);
            assert.deepEqual(small.small, [], 'targets smaller than 44x44 CSS pixels');

            await page.locator('body').click({ position: { x: 1, y: 1 } });
            let focus = null;
            for (let presses = 0; presses < 40 && focus === null; ++presses) {
                await page.keyboard.press('Tab');
                focus = await page.evaluate(() => {
                    const e = document.activeElement;
                    if (e?.tagName !== 'BUTTON')
                        return null;
                    const s = getComputedStyle(e);
                    return { text: e.textContent, outline: s.outlineStyle === 'none' || parseFloat(s.outlineWidth) === 0 ? 'none' : s.outlineStyle, shadow: s.boxShadow };
                });
            }
            assert.ok(focus, 'a button takes the focus from the keyboard');
            assert.ok(focus.outline !== 'none' || focus.shadow !== 'none', `the focused button "${focus.text}" shows its focus`);
        });
    }
});

test('the printout: the problem, the table and the chart on one A4 page, without the controls', async (t) => {
    const page = await openPage(t);
    await loadFile(page, 'examples/heights.dat', 'examples/heights.prob');
    await button(page, '度数分布表の作成').click();
    await button(page, 'グラフの作成').click();
    const rows = await tableCells(page, '度数分布表');
    const problem = lines(await page.getByRole('textbox', { name: '問題', exact: true }).inputValue());

    const folder = mkdtempSync(join(tmpdir(), 'kestrila-print-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const pdf = join(folder, 'lesson.pdf');
    await page.pdf({ path: pdf, format: 'A4' });
    const tool = (name, ...args) => {
        const r = spawnSync(name, [...args, pdf, ...(name === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
        assert.equal(r.status, 0, `${name}: ${r.stderr}`);
        return r.stdout;
    };
    assert.match(tool('pdfinfo'), /^Pages:\s+1$/m, 'one page');
    assert.match(tool('pdfinfo'), /^Page size:\s+59\d\.\d+ x 84\d\.\d+ pts \(A4\)/m);
    const text = tool('pdftotext', '-layout');
    // The whole problem, every class and the total; the field values as text.
    for (const line of problem)
        assert.ok(text.includes(line), `the problem's line "${line}" is printed`);
    for (const row of rows.slice(1))
        assert.match(text, new RegExp(`${row[0]}\\s+${row[1]}`), `the row ${row.join(' ')} is printed`);
    assert.match(text, /階級の幅\s+5/);
    for (const control of ['度数分布表の作成', 'グラフの作成', 'データの読み込み', 'サンプルを開く', 'データの作成'])
        assert.ok(!text.includes(control), `no "${control}" on paper`);
    // The chart: the canvas's picture, at its full resolution.
    assert.match(tool('pdfimages', '-list'), /^\s+1\s+0 image\s+\d{3,}\s+\d{3,}/m, 'the chart is on the page');
});
