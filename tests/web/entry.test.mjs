// データの作成 and 使い方 in Debian's chromium, driven as a pupil drives them: the numbers and the problem typed
// with the keyboard, saved through the browser's downloads, opened in the lesson. The saved files must be the
// desktop data entry window's bytes for the same texts, its refusals the same messages.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { axePath, browserArgs, chromium, chromiumPath, serve, site } from './browser.mjs';
import { source } from './support.mjs';

let server, browser, page;
const errors = [];
const downloads = [];

// One page for all the cases, as a pupil makes one set after another: each chromium start costs seconds.
before(async () => {
    assert.ok(existsSync(join(site, 'index.html')), `${site}/index.html is missing: run scripts/build-web.sh`);
    server = await serve(site);
    browser = await chromium.launch({ executablePath: chromiumPath, args: browserArgs });
    const context = await browser.newContext({ locale: 'ja-JP', acceptDownloads: true });
    page = await context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    page.on('download', (download) => downloads.push(download));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForSelector('#lesson:not([aria-busy="true"])');
});

after(async () => {
    await browser?.close();
    server?.close();
    assert.deepEqual(errors, [], 'the page reported errors');
});

const button = (name) => page.getByRole('button', { name, exact: true });
const textbox = (name) => page.getByRole('textbox', { name, exact: true });
const showView = async (name) => {
    await page.getByRole('link', { name, exact: true }).click();
    await page.getByRole('heading', { level: 2, name, exact: true }).waitFor();
};

// Types as a pupil does: click into the field, select everything, type (a line break is the Enter key).
async function typeInto(name, text) {
    await textbox(name).click();
    await page.keyboard.press('ControlOrMeta+a');
    await page.keyboard.press('Delete');
    await page.keyboard.type(text);
}

// The problem memo starts as one line break; the desktop's cases type at its start.
async function typeProblemAtStart(text) {
    await textbox('このデータをつかって解決すべき問題').click();
    await page.keyboard.press('ControlOrMeta+a');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ControlOrMeta+Home');
    await page.keyboard.type(text);
}

async function fillAndSave({ data, problem, name }) {
    await typeInto('データ（1行に一つずつ）', data);
    await typeProblemAtStart(problem);
    await typeInto('ファイル名', name);
    await button('保存').click();
}

// The message box's text, then closed with its OK.
async function takeMessage() {
    const dialog = page.getByRole('alertdialog');
    await dialog.waitFor();
    const text = await dialog.locator('#message-text').textContent();
    await dialog.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
    return text;
}

const bytes = (text) => Buffer.from(text, 'latin1');

describe('データの作成', () => {
    // The desktop data entry window's own cases: what is typed, the name given, the files and their bytes.
    const saves = [
        { data: '12\n15\n9', problem: '平均は？', name: 'test', files: {
            'test.dat': bytes('12\r\n15\r\n9'), 'test.prob': bytes('\x95\xBD\x8B\xCF\x82\xCD\x81\x48\r\n') } },
        { data: '3.5\n-2\n1E3\n', problem: '', name: 'col.dat', files: {
            'col.dat': bytes('3.5\r\n-2\r\n1E3\r\n'), 'col.prob': bytes('\r\n') } },
        { data: '10', problem: 'ｶﾅ～\n二行目', name: 'kana.dat', files: {
            'kana.dat': bytes('10'), 'kana.prob': bytes('\xB6\xC5\x81\x60\r\n\x93\xF1\x8D\x73\x96\xDA\r\n') } },
        { data: '', problem: '', name: 'empty', files: { 'empty.dat': bytes(''), 'empty.prob': bytes('\r\n') } },
        // The desktop's memo gives a no-break space as a space and a line separator as a line break.
        { data: '1\u20282\u00a0', problem: '', name: 'pasted', files: {
            'pasted.dat': bytes('1\r\n2 '), 'pasted.prob': bytes('\r\n') } },
        { data: '7', problem: '', name: 'x.dat.dat', files: { 'x.dat.dat': bytes('7'), 'x.prob.prob': bytes('\r\n') } },
        // Without ".dat" in exact case the problem would take the data file's name: the data alone, and a word.
        { data: '4\n8', problem: 'Q', name: 'UPPER.DAT', files: { 'UPPER.DAT': bytes('4\r\n8') },
            message: 'データは保存しましたが，ファイル名が ".dat" で終わっていないため，問題文は保存しませんでした。' },
    ];
    const refusal = (what, line, character) =>
        `${what}の ${line} 行目の文字 ${character} はファイルに保存できません。この文字を消すか，別の文字に置き換えてください.`;
    // Characters CP932 cannot hold: nothing is saved, the message names the text, the line and the character
    // (by its code point when it shows as nothing).
    const refusals = [
        { data: '1\n2\n3😀\n4', problem: '', message: refusal('データ', 3, '"😀"') },
        { data: '1', problem: '問題\n🍣を数える', message: refusal('問題文', 2, '"🍣"') },
        { data: '平均😀', problem: '', message: refusal('データ', 1, '"😀"') },
        { data: '1\n2\u{E0001}', problem: '', message: refusal('データ', 2, 'U+E0001') },
        { data: '1', problem: '問題\u200Bです', message: refusal('問題文', 1, 'U+200B') },
    ];

    test('saves the desktop\'s bytes and refuses what CP932 cannot hold', async () => {
        await showView('データの作成');
        const expectedNames = [];
        for (const refused of refusals) {
            await fillAndSave({ ...refused, name: 'emoji' });
            assert.equal(await takeMessage(), refused.message);
        }
        for (const save of saves) {
            const start = downloads.length;
            await fillAndSave(save);
            if (save.message)
                assert.equal(await takeMessage(), save.message, save.name);
            const names = Object.keys(save.files);
            expectedNames.push(...names);
            while (downloads.length < start + names.length)
                await page.waitForEvent('download');
            const got = {};
            for (const download of downloads.slice(start))
                got[download.suggestedFilename()] = readFileSync(await download.path());
            assert.deepEqual(got, save.files, save.name);
            // The saved files are also offered as links, for a browser that asks before a second download.
            const links = page.getByRole('region', { name: '保存したファイル' }).getByRole('link');
            assert.deepEqual(await links.allTextContents(), names);
        }
        // No refused save left a download behind.
        assert.deepEqual(downloads.map((d) => d.suggestedFilename()), expectedNames);
    });

    test('opens the saved pair in the lesson', async () => {
        await showView('データの作成');
        await fillAndSave({ data: '12\n15\n9\n', problem: '平均は？', name: 'test' });
        await button('作成したデータを開く').click();
        await page.waitForURL(/#lesson$/);
        await page.locator('#lesson').waitFor();
        assert.equal(await page.locator('#file-name').textContent(), 'ファイル名: test.dat');
        assert.equal(await page.locator('#data-list').inputValue(), '12\n15\n9');
        assert.equal(await page.locator('#data-count').textContent(), '3');
        assert.equal(await page.getByRole('textbox', { name: '問題', exact: true }).inputValue(), '平均は？\n');
        // Back in the entry view, the texts are still there for the next set.
        await showView('データの作成');
        assert.equal(await textbox('データ（1行に一つずつ）').inputValue(), '12\n15\n9\n');
    });
});

describe('使い方', () => {
    // The topics as the desktop's guide holds them: title and lines.
    const topics = [...readFileSync(join(source, 'src/guide/GuideTopics.h'), 'utf8')
        .matchAll(/\{"[^"]+",\s*"([^"]+)",\s*\{((?:\s*"[^"]*",?)+)\}\}/g)]
        .map(([, title, lines]) => ({ title, lines: [...lines.matchAll(/"([^"]*)"/g)].map((m) => m[1]) }));

    test('shows every topic of the desktop\'s guide, title and text', async () => {
        assert.equal(topics.length, 6, 'the guide\'s topics were read from its source');
        await showView('使い方');
        const view = page.locator('#view-guide');
        assert.deepEqual(await view.getByRole('heading', { level: 3 }).allTextContents(), topics.map((t) => t.title));
        for (const { title, lines } of topics) {
            const section = view.getByRole('region', { name: title, exact: true });
            assert.deepEqual(await section.locator('p').allTextContents(), lines, title);
        }
    });
});

test('axe-core finds no violation in the data entry and the guide', async () => {
    await page.addScriptTag({ path: axePath });
    const found = {};
    for (const name of ['データの作成', '使い方']) {
        await showView(name);
        const results = await page.evaluate(() => window.axe.run(document));
        found[name] = results.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${v.help} at ${n.target.join(' ')}`));
    }
    assert.deepEqual(found, { データの作成: [], 使い方: [] });
});
