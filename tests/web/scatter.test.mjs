// The scatter plot and the correlation coefficient in Debian's chromium, with a file of pairs chosen as a
// pupil chooses it: the table must be what `kestrila correlation` prints for the same file, line for line,
// in either choice of the columns or of two data files paired, and a file the core cannot read must say why in the view.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, test } from 'node:test';
import { axeViolations, button, fixture, lines, settle, tableCells, useBrowser } from './browser.mjs';
import { runNative } from './support.mjs';

const openPage = useBrowser();

const folder = mkdtempSync(join(tmpdir(), 'kestrila-scatter-'));
after(() => rmSync(folder, { recursive: true, force: true }));
const pairsFile = (name, text) => {
    const path = join(folder, name);
    writeFileSync(path, text);
    return path;
};
const heights = fixture('examples/heights_handspan.csv');
const notANumber = pairsFile('not_a_number.csv', '身長,体重\r\n150,40\r\n152,4x\r\n160,50\r\n');
const equalX = pairsFile('equal_x.csv', '気温,売上\r\n20,5\r\n20,8\r\n20,9\r\n');

const openView = (page) => page.getByRole('link', { name: '散布図と相関係数', exact: true }).click();
const fileInput = (page) => page.getByLabel('2列のデータファイル（CSV など）', { exact: true });
const statusLine = (page) => page.locator('#scatter-status');

// Chooses the files and waits until the view shows them (the names are shown with the answer, in one task).
async function choose(page, paths) {
    // A different choice first, so that choosing the files shown already is seen too.
    await page.locator('#scatter-file-name').evaluate((line) => { line.textContent = ''; });
    await fileInput(page).setInputFiles(paths);
    const names = [paths].flat().map((path) => basename(path)).join('、');
    await page.waitForFunction((shown) => document.querySelector('#scatter-file-name').textContent === shown, names);
    await settle(page);
}

// `kestrila correlation ARGS`: its rows of TAB-separated cells.
function nativeCorrelation(args) {
    const r = runNative(['correlation', ...args]);
    assert.equal(r.status, 0, r.stderr.toString('utf8'));
    return lines(r.stdout.toString('utf8')).map((line) => line.split('\t'));
}

const canvasHasInk = (page) => page.locator('#scatter-canvas').evaluate((canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return data.some((v, i) => i % 4 !== 3 && v !== 255 && v !== 0);
});

test('the table is the native program\'s for either choice of the columns; r reads as its two decimals', async (t) => {
    const page = await openPage(t, { acceptDownloads: true });
    await openView(page);
    await page.getByRole('img', { name: '2列のデータファイルを選んでください' }).waitFor();
    const tools = page.getByRole('group', { name: '散布図のコピーと保存', exact: true });
    assert.equal(await button(tools, 'SVGで保存').isDisabled(), true);

    await choose(page, heights);
    const expected = nativeCorrelation([heights]);
    assert.deepEqual(await tableCells(page, '相関係数'), expected);
    assert.equal(expected.length, 7);
    assert.equal(await page.locator('#scatter-reading').textContent(), '相関係数 r = 0.71（強い正の相関がある）');
    assert.equal(await statusLine(page).textContent(), '');
    assert.ok(await page.getByText('|r| が 0.7 以上: 強い相関').isVisible());
    assert.ok(await page.getByText('標準偏差と共分散はデータの個数 n で割っています。').isVisible());
    assert.deepEqual(await page.getByLabel('x の列', { exact: true }).locator('option').allTextContents(), ['身長（cm）', '手の大きさ（cm）']);
    assert.equal(await page.getByLabel('x の列', { exact: true }).inputValue(), '1');
    assert.equal(await page.getByLabel('y の列', { exact: true }).inputValue(), '2');
    assert.ok(await canvasHasInk(page));
    assert.equal(await page.locator('#scatter-canvas').getAttribute('aria-label'), '散布図、データ数 36、x 身長（cm）、y 手の大きさ（cm）');

    // The other way round: the x and y rows change places, the covariance and r stay.
    await page.getByLabel('x の列', { exact: true }).selectOption({ label: '手の大きさ（cm）' });
    await page.getByLabel('y の列', { exact: true }).selectOption({ label: '身長（cm）' });
    await settle(page);
    const swapped = nativeCorrelation(['--x', '2', '--y', '1', heights]);
    assert.deepEqual(await tableCells(page, '相関係数'), swapped);
    const row = (rows, label) => rows.find(([l]) => l === label)[1];
    assert.equal(row(swapped, 'xの平均値'), row(expected, 'yの平均値'));
    assert.equal(row(swapped, 'yの標準偏差'), row(expected, 'xの標準偏差'));
    assert.equal(row(swapped, '相関係数'), row(expected, '相関係数'));

    // The SVG names both quantities.
    const [file] = await Promise.all([page.waitForEvent('download'), button(tools, 'SVGで保存').click()]);
    assert.equal(file.suggestedFilename(), 'heights_handspan_散布図.svg');
    const texts = [...readFileSync(await file.path(), 'utf8').matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
    for (const name of ['身長（cm）', '手の大きさ（cm）'])
        assert.ok(texts.some((text) => text.includes(name)), `"${name}" in the SVG: ${texts.join(' ')}`);

    // The table's tools save what it shows.
    const tableTools = page.getByRole('group', { name: '相関係数のコピーと保存', exact: true });
    const [csv] = await Promise.all([page.waitForEvent('download'), button(tableTools, 'CSVで保存').click()]);
    assert.equal(csv.suggestedFilename(), 'heights_handspan_相関係数.csv');
    assert.equal(readFileSync(await csv.path(), 'utf8'), `\ufeff${swapped.map((r) => `${r.join(',')}\r\n`).join('')}`);
});

test('two data files are paired line by line, either one the x', async (t) => {
    const page = await openPage(t);
    await openView(page);
    const [a, b] = ['tenths_x.dat', 'tenths_y.dat'].map((n) => fixture(`tests/fixtures/paired/${n}`));
    await choose(page, [a, b]);
    assert.deepEqual(await tableCells(page, '相関係数'), nativeCorrelation([a, b]));
    assert.deepEqual(await page.getByLabel('x の列', { exact: true }).locator('option').allTextContents(), ['tenths_x.dat', 'tenths_y.dat']);
    await page.getByLabel('x の列', { exact: true }).selectOption({ label: 'tenths_y.dat' });
    await settle(page);
    assert.equal(await statusLine(page).textContent(), 'x と y には別々のファイルを選んでください');
    await page.getByLabel('y の列', { exact: true }).selectOption({ label: 'tenths_x.dat' });
    await settle(page);
    assert.deepEqual(await tableCells(page, '相関係数'), nativeCorrelation([b, a]));

    // Files of different lengths: the native program's message.
    const [c, d] = ['different_lengths_a.dat', 'different_lengths_b.dat'].map((n) => fixture(`tests/fixtures/paired/${n}`));
    await choose(page, [c, d]);
    const native = spawnSync(process.env.KESTRILA_NATIVE, ['correlation', 'different_lengths_a.dat', 'different_lengths_b.dat'],
        { cwd: fixture('tests/fixtures/paired'), encoding: 'utf8' });
    assert.notEqual(native.status, 0);
    assert.equal(`${await statusLine(page).textContent()}\n`, native.stderr);
    assert.equal(await page.getByRole('table', { name: '相関係数' }).isVisible(), false);
});

test('a file the core cannot use says why in the view; equal values still show their points; printed on one sheet', async (t) => {
    const page = await openPage(t);
    await openView(page);
    const found = { empty: await axeViolations(page) };

    await choose(page, notANumber);
    const native = runNative(['correlation', notANumber]);
    assert.notEqual(native.status, 0);
    const message = await statusLine(page).textContent();
    assert.equal(message, native.stderr.toString().trim());
    assert.match(message, /^列 "体重" は数値の列ではありません（3 行目の '4x' は数値ではありません）/);
    assert.equal(await page.getByRole('status').filter({ hasText: "3 行目の '4x'" }).isVisible(), true);
    assert.equal(await page.getByRole('table', { name: '相関係数' }).isVisible(), false);
    assert.equal(await page.locator('#scatter-reading').isVisible(), false);
    found['not a number'] = await axeViolations(page);

    await choose(page, equalX);
    assert.equal(await statusLine(page).textContent(), 'x（気温）の値がすべて等しいため、相関係数を求められません.');
    assert.equal(await page.getByRole('table', { name: '相関係数' }).isVisible(), false);
    assert.equal(await page.locator('#scatter-canvas').getAttribute('aria-label'), '散布図、データ数 3、x 気温、y 売上');
    assert.ok(await canvasHasInk(page));

    await choose(page, heights);
    assert.equal(await statusLine(page).textContent(), '');
    found.heights = await axeViolations(page);

    // Printed on one sheet: the table, the reading and the scatter plot, without the controls.
    const pdf = join(folder, 'view.pdf');
    await page.pdf({ path: pdf, format: 'A4' });
    const run = (tool, ...args) => execFileSync(tool, [...args, pdf, ...(tool === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
    assert.match(run('pdfinfo'), /^Pages:\s+1$/m);
    const text = run('pdftotext', '-layout').replace(/\s+/g, '');
    for (const shown of ['0.711699310960714', '相関係数r=0.71（強い正の相関がある）', '標準偏差と共分散はデータの個数nで割っています。'])
        assert.ok(text.includes(shown), `"${shown}" on paper`);
    for (const control of ['クリップボードへコピー', 'PNGで保存', 'CSVで保存', '2列のデータファイル'])
        assert.ok(!text.includes(control), `no "${control}" on paper`);
    const images = run('pdfimages', '-list').split('\n').map((line) => line.trim().split(/\s+/))
        .filter(([, , type, width]) => type === 'image' && Number(width) >= 200);
    assert.equal(images.length, 1, 'the scatter plot is on the sheet');
    const report = Object.entries(found).flatMap(([state, l]) => l.map((line) => `${state}: ${line}`));
    assert.deepEqual(report, []);
});
