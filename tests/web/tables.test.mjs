// Tables of many columns on the page in Debian's chromium, driven as a pupil drives it: the class survey
// chosen in the file input, the column to analyse chosen in its select, the comparison grouped by a column,
// two columns pasted from a spreadsheet. What the views show must be what the native program prints for the
// same file and column.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { button, field, fixture, lines, readMessages, settle, tableCells, typeInto, useBrowser } from './browser.mjs';
import { runNative } from './support.mjs';

const openPage = useBrowser();
const survey = 'examples/class_survey.csv';

function nativeRun(args) {
    const r = runNative(args);
    return { status: r.status, rows: lines(r.stdout.toString('utf8')).map((line) => line.split('\t')), messages: lines(r.stderr.toString('utf8')) };
}

// The native program's number columns of a table, as the select offers them: 「名前（値の数）」.
const numberColumns = (name) => nativeRun(['columns', name]).rows.slice(1)
    .filter((row) => row[2] === '数値').map((row) => `${row[1]}（${row[3]}）`);

const columnSelect = (page) => page.getByRole('combobox', { name: '分析する列', exact: true });

async function loadSurvey(page) {
    await page.getByLabel('データの読み込み', { exact: true })
        .setInputFiles([survey, 'examples/class_survey.prob'].map(fixture));
    await page.waitForFunction(() => document.querySelector('#data-count').textContent !== '');
}

describe('a table of many columns', () => {
    test('the class survey: the column chosen is what every view computes, as the native program', async (t) => {
        const page = await openPage(t, { viewport: { width: 1366, height: 768 } });
        await loadSurvey(page);
        assert.match(await field(page, '問題').inputValue(), /組/);
        const select = columnSelect(page);
        assert.deepEqual(await select.locator('option').allTextContents(), numberColumns(survey));

        // 体重 has a missing value: 39 values, one missing, in the data list and beside the count.
        const column = '体重（kg）';
        await select.selectOption({ label: `${column}（39）` });
        await settle(page);
        const stats = nativeRun(['stats', '--column', column, survey]);
        assert.equal(stats.status, 0, stats.messages.join('\n'));
        assert.equal(await page.locator('#data-count').textContent(), '39');
        assert.equal(await page.locator('#missing-count').textContent(), '1');
        assert.equal(lines(await field(page, 'データ').inputValue()).length, 39);
        await button(page, '代表値の計算').click();
        assert.deepEqual((await tableCells(page, '代表値')).slice(1), stats.rows);
        await typeInto(page, '階級の幅', '2');
        await button(page, '度数分布表の作成').click();
        const start = await field(page, '最初の階級の最小値').inputValue();
        const table = nativeRun(['table', '--column', column, survey, '--start', start, '--width', '2']);
        assert.equal(table.status, 0, table.messages.join('\n'));
        assert.deepEqual(await tableCells(page, '度数分布表'), table.rows);

        // Another column shows again what was shown, from its own values.
        await select.selectOption({ label: '身長（cm）（40）' });
        await settle(page);
        assert.deepEqual((await tableCells(page, '代表値')).slice(1), nativeRun(['stats', '--column', '身長（cm）', survey]).rows);
        assert.equal(await page.locator('#missing-count').textContent(), '0');
        const width = await field(page, '階級の幅').inputValue();
        assert.deepEqual(await tableCells(page, '度数分布表'), nativeRun(['table', '--column', '身長（cm）', survey,
            '--start', await field(page, '最初の階級の最小値').inputValue(), '--width', width]).rows);

        // The analysis views read the same column: the summary with its missing values, the variance.
        await select.selectOption({ label: `${column}（39）` });
        await page.getByRole('link', { name: '箱ひげ図と四分位数', exact: true }).click();
        assert.deepEqual(await tableCells(page, '要約'), nativeRun(['summary', '--column', column, survey]).rows);
        await page.getByRole('link', { name: '分散と標準偏差', exact: true }).click();
        const deviation = nativeRun(['deviation', '--column', column, survey]).rows;
        assert.equal(await page.locator('#deviation-variance').textContent(), `分散 s² = ${deviation.at(-2)[1]}`);
        assert.equal(await page.locator('#deviation-sd').textContent(), `標準偏差 s = ${deviation.at(-1)[1]}`);

        // The scatter plot pairs the chosen column with the next number column; rows with a missing value
        // are left out and counted.
        await page.getByRole('link', { name: '散布図と相関係数', exact: true }).click();
        const x = await page.getByLabel('x の列', { exact: true }).inputValue();
        const y = await page.getByLabel('y の列', { exact: true }).inputValue();
        assert.deepEqual([x, y], ['5', '6']);
        const correlation = nativeRun(['correlation', '--x', x, '--y', y, survey]);
        assert.equal(correlation.status, 0, correlation.messages.join('\n'));
        assert.deepEqual(await tableCells(page, '相関係数'), correlation.rows);
        assert.ok(correlation.rows.some(([label]) => label === '欠測値のため除いた行数'));
    });

    test('the comparison grouped by 組 and by 性別, and a column of too many groups', async (t) => {
        const page = await openPage(t, { viewport: { width: 1366, height: 768 } });
        await loadSurvey(page);
        await columnSelect(page).selectOption({ label: '身長（cm）（40）' });
        await page.getByRole('link', { name: 'データの比較', exact: true }).click();
        const by = page.getByRole('combobox', { name: 'グループに分ける列', exact: true });
        // The lesson's column is the comparison's until it is changed here.
        assert.equal(await columnSelect(page).inputValue(), '身長（cm）');
        await by.selectOption({ label: '組' });
        await settle(page);
        assert.deepEqual(await tableCells(page, '要約'), nativeRun(['summary', '--column', '身長（cm）', '--by', '組', survey]).rows);
        assert.equal(await field(page, '名前 2').inputValue(), '2組');
        // Groups take no files while they are compared.
        assert.equal(await page.getByText('データを追加…', { exact: true }).isVisible(), false);
        assert.match(await page.locator('#comparison-boxplots').getAttribute('aria-label'), /^箱ひげ図。1組：.*。2組：/);
        assert.match(await page.locator('#comparison-polygons').getAttribute('aria-label'), /^相対度数の折れ線。1組：階級 /);

        await columnSelect(page).selectOption({ label: '50m走（秒）（38）' });
        await by.selectOption({ label: '性別' });
        await settle(page);
        assert.deepEqual(await tableCells(page, '要約'), nativeRun(['summary', '--column', '50m走（秒）', '--by', '性別', survey]).rows);

        // More groups than eight: the first eight, and a message that says how to compare others.
        await columnSelect(page).selectOption({ label: '身長（cm）（40）' });
        await by.selectOption({ label: '通学時間（分）' });
        const [message] = await readMessages(page);
        const expected = nativeRun(['summary', '--column', '身長（cm）', '--by', '通学時間（分）', survey]);
        assert.ok(expected.rows[0].length > 9);
        assert.match(message, new RegExp(`グループが ${expected.rows[0].length - 1} 個あります。.*8 個.*「グループに分ける列」`));
        assert.deepEqual(await tableCells(page, '要約'), expected.rows.map((row) => row.slice(0, 9)));

        // なし: the sets are files again, none yet.
        await by.selectOption({ label: 'なし' });
        await settle(page);
        assert.deepEqual((await tableCells(page, '要約'))[0], ['項目']);
        assert.equal(await button(page, '追加').isEnabled(), true);
        assert.equal(await page.getByText('データを追加…', { exact: true }).isVisible(), true);
    });

    test('見出しの行数: found from the table, and typed to read it again', async (t) => {
        const page = await openPage(t);
        const folder = mkdtempSync(join(tmpdir(), 'kestrila-headings-'));
        t.after(() => rmSync(folder, { recursive: true, force: true }));
        // A row of item codes above the names, as public data sets have them.
        const file = join(folder, 'codes.csv');
        writeFileSync(file, 'A01,A02,A03\r\n組,性別,得点\r\n1,男,70\r\n2,女,NA\r\n1,女,85\r\n');
        await page.getByLabel('データの読み込み', { exact: true }).setInputFiles([file]);
        await page.waitForFunction(() => document.querySelector('#data-count').textContent !== '');
        const headings = field(page, '見出しの行数');
        assert.equal(await headings.inputValue(), '2');
        assert.deepEqual(await columnSelect(page).locator('option').allTextContents(), ['組（3）', '得点（2）']);
        // One heading row: the names are data, no column holds only numbers, and the core says so.
        await typeInto(page, '見出しの行数', '1');
        await page.keyboard.press('Enter');
        assert.notEqual(nativeRun(['stats', file, '--header-rows', '1']).status, 0);
        const [message] = await readMessages(page);
        assert.match(message, /^ファイル ".*codes\.csv" には数値の列がありません\.$/);
        // Typed back, the table is read as found.
        await typeInto(page, '見出しの行数', '2');
        await page.keyboard.press('Enter');
        await settle(page);
        await columnSelect(page).selectOption({ label: '得点（2）' });
        await settle(page);
        await button(page, '代表値の計算').click();
        assert.deepEqual((await tableCells(page, '代表値')).slice(1),
                         nativeRun(['stats', file, '--column', '得点', '--header-rows', '2']).rows);
    });

    test('two columns pasted from a spreadsheet, with their headings, are a table', async (t) => {
        const page = await openPage(t);
        const text = '身長\t体重\n150.5\t41.2\n148\t\n155.25\t47.8\n160\t50\n';
        const folder = mkdtempSync(join(tmpdir(), 'kestrila-paste-'));
        t.after(() => rmSync(folder, { recursive: true, force: true }));
        const file = join(folder, 'pasted.tsv');
        writeFileSync(file, text);
        await page.getByText('貼り付け', { exact: true }).click();
        await field(page, '貼り付け（表計算ソフトの縦1列、1行に1つの数値）').fill(text);
        await button(page, '貼り付けたデータを使う').click();
        const select = columnSelect(page);
        assert.deepEqual(await select.locator('option').allTextContents(), ['身長（4）', '体重（3）']);
        await select.selectOption({ label: '体重（3）' });
        await settle(page);
        assert.equal(await page.locator('#missing-count').textContent(), '1');
        await button(page, '代表値の計算').click();
        assert.deepEqual((await tableCells(page, '代表値')).slice(1), nativeRun(['stats', '--column', '体重', file]).rows);
    });
});
