// The analysis views in Debian's chromium, driven as a pupil drives them: data loaded on the lesson, the
// views reached by their links, files chosen in the comparison's file input. Their tables must be what the
// native program prints for the same files and settings.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
    axeViolations, button, field, fixture, lines, messageDialog, readClipboard, readMessages, settle, tableCells, typeInto,
    useBrowser,
} from './browser.mjs';
import { runNative } from './support.mjs';

const openPage = useBrowser();

// The native program's answer: rows of TAB-separated cells (a blank line ends the table), its messages.
function nativeRun(args) {
    const r = runNative(args);
    const text = r.stdout.toString('utf8').replace(/\r\n?/g, '\n');
    const [table, rest = ''] = text.split('\n\n');
    return {
        status: r.status,
        rows: lines(table).map((line) => line.split('\t')),
        after: lines(rest).map((line) => line.split('\t')),
        messages: lines(r.stderr.toString('utf8')),
    };
}

async function loadOnLesson(page, name) {
    await page.getByRole('link', { name: '度数分布表とヒストグラム', exact: true }).click();
    const before = await field(page, 'データ').inputValue();
    await page.getByLabel('データの読み込み', { exact: true }).setInputFiles(fixture(name));
    await page.waitForFunction((previous) => document.querySelector('#message-dialog').open
        || document.querySelector('#data-list').value !== previous, before);
}

const openView = (page, name) => page.getByRole('link', { name, exact: true }).click();

const canvasHasInk = (page, name) => page.getByRole('img', { name }).evaluate((canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return data.some((v, i) => i % 4 !== 3 && v !== 255 && v !== 0);
});

// Whether a canvas has a pixel of exactly this colour (a set's box is filled with it).
const canvasHasColour = (page, selector, [r, g, b]) => page.locator(selector).evaluate((canvas, [r, g, b]) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    for (let i = 0; i < data.length; i += 4)
        if (data[i] === r && data[i + 1] === g && data[i + 2] === b)
            return true;
    return false;
}, [r, g, b]);

describe('詳しい度数分布表', () => {
    // Several modes (heights, books), decimals (sprint50m, two_decimals), every decimals setting (the field
    // keeps its value from one build to the next).
    const cases = [
        { name: 'examples/heights.dat', start: '140', width: '5', places: '3' },
        { name: 'examples/sprint50m.dat', width: '0.5', places: '2' },
        { name: 'examples/books.dat', start: '0', width: '2', places: '1' },
        { name: 'tests/fixtures/web/two_decimals.dat', width: '0.5', places: '4' },
    ];
    test('each fixture\'s table and its three lines are the native program\'s', async (t) => {
        const page = await openPage(t);
        for (const c of cases) {
            await loadOnLesson(page, c.name);
            if (c.start !== undefined)
                await typeInto(page, '最初の階級の最小値', c.start);
            await typeInto(page, '階級の幅', c.width);
            await openView(page, '詳しい度数分布表');
            // The lesson's classes are the view's.
            const start = await field(page, '最初の階級の最小値').inputValue();
            assert.equal(await field(page, '階級の幅').inputValue(), c.width);
            await typeInto(page, '相対度数の小数の桁数', c.places);
            await button(page, '作成').click();
            const expected = nativeRun(['table', '--detail', c.name, '--start', start, '--width', c.width,
                '--places', c.places]);
            assert.equal(expected.status, 0, expected.messages.join('\n'));
            assert.deepEqual(await tableCells(page, '詳しい度数分布表'), expected.rows, c.name);
            const shownLines = await page.locator('#detailed-lines').evaluate((list) =>
                [...list.querySelectorAll('dt')].map((term) => [term.textContent, term.nextElementSibling.textContent]));
            assert.deepEqual(shownLines, expected.after, c.name);
            assert.equal(await messageDialog(page).isVisible(), false, `${c.name}: no message for a table in range`);
            const chart = page.getByRole('img', { name: /^相対度数の多角形、階級 / });
            assert.ok(await canvasHasInk(page, /^相対度数の多角形/), `${c.name}: the chart is drawn`);
            assert.match(await chart.getAttribute('aria-label'), new RegExp(`階級 ${expected.rows[1][0]}、相対度数 ${expected.rows[1][3]}`));
        }
        await page.getByLabel('累積相対度数の折れ線').check();
        const last = nativeRun(['table', '--detail', cases.at(-1).name, '--width', '0.5', '--places', '4']);
        assert.match(await page.getByRole('img', { name: /^累積相対度数の折れ線/ }).getAttribute('aria-label'),
            new RegExp(`階級 ${last.rows.at(-2)[0]}、累積相対度数 ${last.rows.at(-2)[5]}$`));
    });

    test('the view\'s classes go back to the lesson; no data, and the desktop\'s request', async (t) => {
        const page = await openPage(t);
        await openView(page, '詳しい度数分布表');
        assert.deepEqual(await readMessages(page), ['まず保存データを選んでください']);
        assert.equal(await page.getByRole('table', { name: '詳しい度数分布表' }).isVisible(), false);
        await loadOnLesson(page, 'examples/heights.dat');
        await openView(page, '詳しい度数分布表');
        await typeInto(page, '階級の幅', '10');
        await page.keyboard.press('Enter');
        assert.equal((await tableCells(page, '詳しい度数分布表'))[1][0], '144.1～154.1');
        // Classes too many for the chart: the table holds them, the chart says why it stays empty.
        await typeInto(page, '階級の幅', '0.1');
        await button(page, '作成').click();
        assert.deepEqual(await tableCells(page, '詳しい度数分布表'),
            nativeRun(['table', '--detail', 'examples/heights.dat', '--start', '144.1', '--width', '0.1']).rows);
        await page.getByRole('img', { name: '階級が多すぎるため，グラフは描けません。' }).waitFor();
        await typeInto(page, '階級の幅', '10');
        await button(page, '作成').click();
        await page.getByRole('link', { name: '度数分布表とヒストグラム', exact: true }).click();
        assert.equal(await field(page, '階級の幅').inputValue(), '10');
        // The lesson's slider follows its field.
        assert.equal(await page.getByLabel('階級の幅のスライダー').getAttribute('aria-valuetext'), '10');
    });
});

describe('箱ひげ図と四分位数', () => {
    test('the summary of each fixture is the native program\'s; the chart is the core\'s, outliers shown', async (t) => {
        const page = await openPage(t);
        for (const name of ['examples/heights.dat', 'tests/fixtures/web/two_decimals.dat', 'examples/books.dat']) {
            await loadOnLesson(page, name);
            await openView(page, '箱ひげ図と四分位数');
            const expected = nativeRun(['summary', name]);
            assert.equal(expected.status, 0);
            assert.deepEqual(await tableCells(page, '要約'), expected.rows, name);
            assert.match(await page.locator('#quartiles-canvas').getAttribute('aria-label'), /^箱ひげ図、.*。ヒストグラム、階級 /);
        }
        // books has outliers (10 and 12): the check box adds their circles and tells them.
        const before = await page.locator('#quartiles-canvas').screenshot();
        await page.getByRole('checkbox', { name: '外れ値を示す' }).check();
        await settle(page);
        assert.notDeepEqual(await page.locator('#quartiles-canvas').screenshot(), before);
        assert.match(await page.locator('#quartiles-canvas').getAttribute('aria-label'), /^箱ひげ図、books：.*、外れ値 10、12、ひげ 0～8。ヒストグラム、階級 0～5 度数 25、/);
    });
});

describe('データの比較', () => {
    const three = ['examples/heights.dat', 'examples/books.dat', 'examples/sprint50m.dat'];
    const failing = 'tests/fixtures/load/later_line_fails.dat';

    test('three sets and a failing file chosen at once: the others kept, the summary the native program\'s', async (t) => {
        const page = await openPage(t);
        await openView(page, 'データの比較');
        await page.getByLabel('データを追加…', { exact: true }).setInputFiles([...three, failing].map(fixture));
        // The failing file is named in one message, with the load's reason as the native program gives it.
        const native = nativeRun(['summary', failing]);
        assert.notEqual(native.status, 0);
        const reason = native.messages[0].slice(`${failing}: `.length).replace(/\.$/, '');
        assert.deepEqual(await readMessages(page), [`「later_line_fails.dat」を読み込めません: ${reason}`]);
        const expected = nativeRun(['summary', ...three]);
        assert.deepEqual(await tableCells(page, '要約'), expected.rows);
        // The classes start at the smallest minimum, as wide as the lesson's.
        assert.equal(await field(page, '最初の階級の最小値').inputValue(), '0');
        assert.equal(await field(page, '階級の幅').inputValue(), '5');
        assert.ok(await canvasHasInk(page, /^箱ひげ図。heights/));
        // The polygons read out as the desktop's: each set's share of each class, at two decimals.
        assert.ok(await canvasHasInk(page, /^相対度数の折れ線。heights：階級 0～5 0.00、.*階級 160～165 0.35、.*。books：階級 0～5 0.71、/));

        // A renamed set is named so in the summary and the charts; 削除 takes its column away.
        await typeInto(page, '名前 2', '本の冊数');
        assert.deepEqual((await tableCells(page, '要約'))[0], ['項目', 'heights', '本の冊数', 'sprint50m']);
        assert.match(await page.locator('#comparison-boxplots').getAttribute('aria-label'), /。本の冊数：最小値 0、/);
        // The sets' colours, here their boxes' fills: the first light orange, the second light sky blue. A
        // removed set takes its colour with it; the others keep theirs, and the next set added takes the free one.
        const [orange, skyBlue] = [[243, 207, 128], [171, 218, 244]];
        assert.equal(await canvasHasColour(page, '#comparison-boxplots', orange), true);
        await button(page, '削除 1').click();
        assert.equal(await canvasHasColour(page, '#comparison-boxplots', orange), false);
        assert.equal(await canvasHasColour(page, '#comparison-boxplots', skyBlue), true);
        const left = nativeRun(['summary', three[1], three[2]]).rows;
        left[0][1] = '本の冊数';
        assert.deepEqual(await tableCells(page, '要約'), left);
        assert.equal(await field(page, '名前 1').inputValue(), '本の冊数');
        await page.getByLabel('データを追加…', { exact: true }).setInputFiles(fixture('examples/handspan.dat'));
        await page.getByRole('table', { name: '要約' }).getByText('handspan').waitFor();
        assert.equal(await canvasHasColour(page, '#comparison-boxplots', orange), true);
        // A set left without a name shows none, not its file's suffix.
        await field(page, '名前 1').click();
        await page.keyboard.press('ControlOrMeta+a');
        await page.keyboard.press('Delete');
        assert.equal((await tableCells(page, '要約'))[0][1], '');
        assert.doesNotMatch(await page.locator('#comparison-boxplots').getAttribute('aria-label'), /\.dat/);
    });

    test('a sample, then eight dropped: the desktop\'s refusal names the one left out; classes that fail', async (t) => {
        const page = await openPage(t);
        await openView(page, 'データの比較');
        await page.getByLabel('サンプルから追加', { exact: true }).selectOption({ label: '50m走の記録' });
        await button(page, '追加').click();
        await page.getByRole('table', { name: '要約' }).getByText('sprint50m').waitFor();
        // Eight more dropped on the page: the last is one too many.
        const dropped = ['heights', 'books', 'handspan', 'temperature', 'sprint50m', 'heights', 'books', 'handspan']
            .map((n) => [`${n}.dat`, Array.from(readFileSync(fixture(`examples/${n}.dat`)))]);
        const dataTransfer = await page.evaluateHandle((files) => {
            const transfer = new DataTransfer();
            for (const [name, bytes] of files)
                transfer.items.add(new File([new Uint8Array(bytes)], name));
            return transfer;
        }, dropped);
        await page.dispatchEvent('#view-comparison', 'drop', { dataTransfer });
        assert.deepEqual(await readMessages(page), ['比較できるデータは 8 個までです。次のファイルは追加していません:\nhandspan.dat']);
        assert.equal((await tableCells(page, '要約'))[0].length, 9);
        assert.equal(await page.getByLabel('データを追加…', { exact: true }).isDisabled(), true);
        await typeInto(page, '階級の幅', '0');
        await page.keyboard.press('Tab');
        const [message] = await readMessages(page);
        assert.ok(message.length > 0);
        assert.equal(await page.locator('#comparison-polygons').getAttribute('aria-label'), message);
    });
});

test('each view\'s tables and charts copy and save as shown, named after the data', async (t) => {
    const page = await openPage(t, { acceptDownloads: true, permissions: ['clipboard-read', 'clipboard-write'] });
    const tools = (label) => page.getByRole('group', { name: label, exact: true }).filter({ visible: true });
    const save = async (label, name) => {
        const [file] = await Promise.all([page.waitForEvent('download'), button(tools(label), name).click()]);
        return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
    };
    // Nothing drawn yet: nothing to copy or save.
    await openView(page, '箱ひげ図と四分位数');
    assert.equal(await button(tools('箱ひげ図のコピーと保存'), 'PNGで保存').isDisabled(), true);

    await loadOnLesson(page, 'examples/heights.dat');
    await openView(page, '箱ひげ図と四分位数');
    const png = await save('箱ひげ図のコピーと保存', 'PNGで保存');
    assert.equal(png.name, 'heights_箱ひげ図.png');
    assert.equal(png.bytes.subarray(1, 4).toString('latin1'), 'PNG');

    await openView(page, '詳しい度数分布表');
    await button(tools('詳しい度数分布表のコピーと保存'), 'クリップボードへコピー').click();
    const cells = await tableCells(page, '詳しい度数分布表');
    const copied = (await readClipboard(page, 'text/plain'))['text/plain'];
    assert.equal(copied, cells.map((row) => `${row.join('\t')}\r\n`).join(''));

    await openView(page, 'データの比較');
    await page.getByLabel('データを追加…', { exact: true }).setInputFiles(['examples/heights.dat', 'examples/books.dat'].map(fixture));
    await page.getByRole('table', { name: '要約' }).filter({ visible: true }).getByText('books').waitFor();
    const csv = await save('要約のコピーと保存', 'CSVで保存');
    assert.equal(csv.name, 'データの比較_要約.csv');
    assert.equal(csv.bytes.toString('utf8'), `\ufeff${(await tableCells(page, '要約')).map((row) => `${row.join(',')}\r\n`).join('')}`);
    const svg = await save('箱ひげ図のコピーと保存', 'SVGで保存');
    assert.equal(svg.name, 'データの比較_箱ひげ図.svg');
    const texts = [...svg.bytes.toString('utf8').matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
    assert.ok(texts.includes('heights') && texts.includes('books'), `the sets named in the SVG: ${texts.join(' ')}`);
});

test('each view prints on one A4 page: its tables and its charts, without the controls', async (t) => {
    const page = await openPage(t);
    await loadOnLesson(page, 'examples/heights.dat');
    await openView(page, 'データの比較');
    await page.getByLabel('データを追加…', { exact: true }).setInputFiles(['examples/heights.dat', 'examples/books.dat'].map(fixture));
    await page.getByRole('table', { name: '要約' }).filter({ visible: true }).getByText('books').waitFor();
    const folder = mkdtempSync(join(tmpdir(), 'kestrila-print-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    for (const [view, caption, charts] of [['詳しい度数分布表', '詳しい度数分布表', 1], ['箱ひげ図と四分位数', '要約', 1], ['データの比較', '要約', 2]]) {
        await openView(page, view);
        await settle(page);
        const pdf = join(folder, 'view.pdf');
        await page.pdf({ path: pdf, format: 'A4' });
        const run = (tool, ...args) => execFileSync(tool, [...args, pdf, ...(tool === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
        assert.match(run('pdfinfo'), /^Pages:\s+1$/m, `${view}: one page`);
        const text = run('pdftotext', '-layout');
        const rows = await tableCells(page, caption);
        assert.ok(text.includes(rows.at(-1)[0]), `${view}: the table's last row is printed`);
        for (const control of ['クリップボードへコピー', 'PNGで保存', '作成', 'データを追加…'])
            assert.ok(!text.includes(control), `${view}: no "${control}" on paper`);
        // The charts: pictures at their canvas's resolution (a check box may come as a small one).
        const images = run('pdfimages', '-list').split('\n').map((line) => line.trim().split(/\s+/))
            .filter(([, , type, width]) => type === 'image' && Number(width) >= 200);
        assert.equal(images.length, charts, `${view}: its charts are on the page`);
    }
});

test('no accessibility violations in the analysis views, empty and with data', async (t) => {
    const page = await openPage(t);
    const found = {};
    for (const view of ['箱ひげ図と四分位数', 'データの比較']) {
        await openView(page, view);
        found[`${view} (empty)`] = await axeViolations(page);
    }
    await loadOnLesson(page, 'examples/heights.dat');
    for (const view of ['詳しい度数分布表', '箱ひげ図と四分位数']) {
        await openView(page, view);
        await settle(page);
        found[view] = await axeViolations(page);
    }
    await openView(page, 'データの比較');
    await page.getByLabel('データを追加…', { exact: true }).setInputFiles(['examples/heights.dat', 'examples/books.dat'].map(fixture));
    await page.getByRole('table', { name: '要約' }).getByText('books').waitFor();
    found['データの比較'] = await axeViolations(page);
    const report = Object.entries(found).flatMap(([state, lines]) => lines.map((line) => `${state}: ${line}`));
    assert.deepEqual(report, []);
});

