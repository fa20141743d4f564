// The dot plot and the variance in Debian's chromium, with data loaded on the lesson as a pupil loads it:
// the working table must be what `kestrila deviation` prints for the same file, cell for cell, and the dot
// plot the core's, with the marked values the lesson's statistics show.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import {
    axeViolations, button, field, fixture, lines, readClipboard, settle, tableCells, typeInto, useBrowser,
} from './browser.mjs';
import { runNative } from './support.mjs';

const openPage = useBrowser();

// Small data files a pupil works by hand, in a folder of their own.
const folder = mkdtempSync(join(tmpdir(), 'kestrila-spread-'));
after(() => rmSync(folder, { recursive: true, force: true }));
const dataFile = (name, values) => {
    const path = join(folder, name);
    writeFileSync(path, values.map((v) => `${v}\r\n`).join(''));
    return path;
};
const oneToFive = dataFile('one_to_five.dat', [1, 2, 3, 4, 5]);
const allEqual = dataFile('all_equal.dat', [7.5, 7.5, 7.5]);

async function loadOnLesson(page, path) {
    await page.getByRole('link', { name: '度数分布表とヒストグラム', exact: true }).click();
    const before = await field(page, 'データ').inputValue();
    await page.getByLabel('データの読み込み', { exact: true }).setInputFiles(path);
    await page.waitForFunction((previous) => document.querySelector('#data-list').value !== previous, before);
}

const openView = (page, name) => page.getByRole('link', { name, exact: true }).click();

// `kestrila deviation FILE`: its rows of TAB-separated cells and its messages.
function nativeDeviation(path) {
    const r = runNative(['deviation', path]);
    assert.equal(r.status, 0, r.stderr.toString('utf8'));
    return { rows: lines(r.stdout.toString('utf8')).map((line) => line.split('\t')), messages: lines(r.stderr.toString('utf8')) };
}

// The view's table and lines as the native program prints them: the values' rows without their number,
// 合計 and 平均 with their label in the first cell and without the empty 偏差値, then 分散 and 標準偏差.
async function shownAsNative(page) {
    const [heading, ...rows] = await tableCells(page, '分散と標準偏差');
    assert.equal(heading[0], '番号');
    const body = rows.map((row, i) => (i < rows.length - 2 ? row.slice(1) : row.slice(0, 4)));
    rows.slice(0, -2).forEach((row, i) => assert.equal(row[0], String(i + 1)));
    const spread = await page.locator('#deviation-spread p').allTextContents();
    const [variance, deviation] = spread.map((text) => text.match(/^(分散) s² = (.*)$|^(標準偏差) s = (.*)$/));
    return [heading.slice(1), ...body, ['分散', variance?.[2]], ['標準偏差', deviation?.[4]]];
}

describe('分散と標準偏差', () => {
    test('the working table is the native program\'s, cell for cell; equal values have no 偏差値', async (t) => {
        const page = await openPage(t);
        await openView(page, '分散と標準偏差');
        // No data: the request to load some, and no table.
        await page.getByText('まず保存データを選んでください').filter({ visible: true }).waitFor();
        assert.equal(await page.getByRole('table', { name: '分散と標準偏差' }).isVisible(), false);

        for (const path of [fixture('examples/heights.dat'), oneToFive]) {
            await loadOnLesson(page, path);
            await openView(page, '分散と標準偏差');
            const expected = nativeDeviation(path);
            assert.deepEqual(await shownAsNative(page), expected.rows, path);
            assert.deepEqual(expected.messages, []);
            assert.equal(await page.getByRole('status').filter({ visible: true }).count(), 0, `${path}: no message`);
        }
        // 1 to 5 by hand: mean 3, deviations −2 to 2, squares summing to 10.
        assert.deepEqual(await page.locator('#deviation-spread p').allTextContents(), ['分散 s² = 2', '標準偏差 s = 1.4142135623731']);
        const rows = await tableCells(page, '分散と標準偏差');
        assert.deepEqual(rows[5], ['5', '5', '2', '4', '64.1']);
        assert.deepEqual(rows.slice(-2), [['合計', '15', '0', '10', ''], ['平均', '3', '0', '2', '']]);

        await loadOnLesson(page, allEqual);
        await openView(page, '分散と標準偏差');
        const expected = nativeDeviation(allEqual);
        assert.deepEqual(await shownAsNative(page), expected.rows);
        assert.deepEqual(await page.getByRole('status').filter({ visible: true }).allTextContents(), expected.messages);
        assert.deepEqual(expected.messages, ['すべての値が等しいので標準偏差が 0 になり、偏差値は求められません']);
        assert.deepEqual((await tableCells(page, '分散と標準偏差')).slice(1).map((row) => row[4]), ['', '', '', '', '']);
    });

    test('the table copies and saves as shown', async (t) => {
        const page = await openPage(t, { acceptDownloads: true, permissions: ['clipboard-read', 'clipboard-write'] });
        await loadOnLesson(page, oneToFive);
        await openView(page, '分散と標準偏差');
        const tools = page.getByRole('group', { name: '分散と標準偏差のコピーと保存', exact: true });
        const cells = await tableCells(page, '分散と標準偏差');
        await button(tools, 'クリップボードへコピー').click();
        const copied = (await readClipboard(page, 'text/plain'))['text/plain'];
        assert.equal(copied, cells.map((row) => `${row.join('\t')}\r\n`).join(''));
        const [file] = await Promise.all([page.waitForEvent('download'), button(tools, 'CSVで保存').click()]);
        assert.equal(file.suggestedFilename(), 'one_to_five_分散と標準偏差.csv');
        assert.equal(readFileSync(await file.path(), 'utf8'), `\ufeff${cells.map((row) => `${row.join(',')}\r\n`).join('')}`);
    });
});

describe('ドットプロット', () => {
    const canvasHasInk = (page) => page.locator('#dotplot-canvas').evaluate((canvas) => {
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return data.some((v, i) => i % 4 !== 3 && v !== 255 && v !== 0);
    });

    test('the core draws it with its marks; the marked values are the lesson\'s statistics', async (t) => {
        const page = await openPage(t, { acceptDownloads: true });
        await openView(page, 'ドットプロット');
        await page.getByRole('img', { name: 'まず保存データを選んでください' }).waitFor();
        const tools = page.getByRole('group', { name: 'ドットプロットのコピーと保存', exact: true });
        assert.equal(await button(tools, 'SVGで保存').isDisabled(), true);

        // Heights has several modes; 1 to 5 none.
        for (const [path, marks] of [[fixture('examples/heights.dat'), null], [oneToFive, '平均値 3　中央値 3　最頻値 なし']]) {
            await loadOnLesson(page, path);
            const stats = lines(runNative(['stats', path]).stdout.toString('utf8')).map((line) => line.split('\t'));
            const value = (label) => stats.find(([l]) => l === label)[1];
            const modes = stats.filter(([l]) => l.startsWith('最頻値')).map(([, v]) => v);
            if (marks === null)
                assert.ok(modes.length > 1, 'heights has several modes');
            const expected = `平均値 ${value('平均値')}　中央値 ${value('中央値')}　最頻値 ${modes.length > 0 ? modes.join('、') : 'なし'}`;
            if (marks !== null)
                assert.equal(expected, marks);
            await openView(page, 'ドットプロット');
            await settle(page);
            assert.equal(await page.locator('#dotplot-marks').textContent(), expected, path);
            assert.ok(await canvasHasInk(page), `${path}: the dot plot is drawn`);
            assert.equal(await page.locator('#dotplot-canvas').getAttribute('aria-label'),
                `ドットプロット、データ数 ${lines(readFileSync(path, 'utf8')).length}、平均値 ${value('平均値')}、中央値 ${value('中央値')}、最頻値 ${modes.length > 0 ? modes.join('、') : 'なし'}`);
        }

        // The lesson's X unit is the axis's.
        await page.getByRole('link', { name: '度数分布表とヒストグラム', exact: true }).click();
        await button(page, 'オプション').click();
        const options = page.getByRole('dialog', { name: 'ヒストグラムのオプション' });
        await typeInto(page, 'X軸の単位', 'cm', options);
        await button(options, 'OK').click();
        await openView(page, 'ドットプロット');
        const [file] = await Promise.all([page.waitForEvent('download'), button(tools, 'SVGで保存').click()]);
        assert.equal(file.suggestedFilename(), 'one_to_five_ドットプロット.svg');
        const texts = [...readFileSync(await file.path(), 'utf8').matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
        for (const name of ['平均値', '中央値', 'cm'])
            assert.ok(texts.some((text) => text.includes(name)), `"${name}" in the SVG: ${texts.join(' ')}`);
    });
});

test('both views: no accessibility violations, empty and with data; printed without their controls', async (t) => {
    const page = await openPage(t);
    const found = {};
    for (const view of ['ドットプロット', '分散と標準偏差']) {
        await openView(page, view);
        found[`${view} (empty)`] = await axeViolations(page);
    }
    await loadOnLesson(page, allEqual);
    await openView(page, '分散と標準偏差');
    found['分散と標準偏差 (equal values)'] = await axeViolations(page);
    await loadOnLesson(page, fixture('examples/heights.dat'));
    const pdf = join(folder, 'view.pdf');
    // The dot plot and its marked values fit one A4 page; a working table of 40 values may take a second.
    for (const [view, lastLine, charts, onePage] of [['ドットプロット', '#dotplot-marks', 1, true], ['分散と標準偏差', '#deviation-sd', 0, false]]) {
        await openView(page, view);
        await settle(page);
        found[view] = await axeViolations(page);
        await page.pdf({ path: pdf, format: 'A4' });
        const run = (tool, ...args) => execFileSync(tool, [...args, pdf, ...(tool === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
        if (onePage)
            assert.match(run('pdfinfo'), /^Pages:\s+1$/m, `${view}: one page`);
        // The first sheet starts the table under the heading, not a sheet with the heading alone.
        const firstSheet = execFileSync('pdftotext', ['-f', '1', '-l', '1', pdf, '-'], { encoding: 'utf8' });
        assert.ok(firstSheet.includes(view === 'ドットプロット' ? '平均値' : '162.5'), `${view}: the first sheet shows it`);
        const text = run('pdftotext', '-layout').replace(/\s+/g, '');
        assert.ok(text.includes((await page.locator(lastLine).textContent()).replace(/\s+/g, '')), `${view}: its last line is printed`);
        for (const control of ['クリップボードへコピー', 'PNGで保存', 'CSVで保存'])
            assert.ok(!text.includes(control), `${view}: no "${control}" on paper`);
        const images = run('pdfimages', '-list').split('\n').map((line) => line.trim().split(/\s+/))
            .filter(([, , type, width]) => type === 'image' && Number(width) >= 200);
        assert.equal(images.length, charts, `${view}: its chart is on the page`);
    }
    const report = Object.entries(found).flatMap(([state, lines]) => lines.map((line) => `${state}: ${line}`));
    assert.deepEqual(report, []);
});
