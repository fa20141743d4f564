// The page as an installed web app, in Debian's chromium: installable, working with the network cut after the
// first visit, asking for nothing outside its own origin (and, once installed, for nothing but the update
// check), and taking a new deployment only when the user asks.
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { browserArgs, button, chromium, chromiumPath, serve, site as builtSite } from './browser.mjs';

// A copy of the site, so that a case can deploy a new version of it; every request the server gets is kept.
const site = mkdtempSync(join(tmpdir(), 'kestrila-site-'));
const received = [];
let server, browser, origin;

before(async () => {
    assert.ok(existsSync(chromiumPath), `${chromiumPath} is missing: scripts/install-deps.sh --tests installs it`);
    cpSync(builtSite, site, { recursive: true });
    server = await serve(site, (path) => received.push(path));
    origin = `http://127.0.0.1:${server.address().port}/`;
    browser = await chromium.launch({ executablePath: chromiumPath, args: browserArgs });
});

after(async () => {
    await browser?.close();
    server?.close();
    rmSync(site, { recursive: true, force: true });
});

// A pupil's first steps: a sample opened, its table built. Gives the table's rows.
async function buildSampleTable(page) {
    await page.getByLabel('サンプル', { exact: true }).selectOption({ label: '学級40人の身長' });
    await button(page, 'サンプルを開く').click();
    await page.waitForFunction(() => document.querySelector('#data-list').value !== '');
    await button(page, '度数分布表の作成').click();
    const table = page.getByRole('table', { name: '度数分布表' });
    await table.waitFor();
    return table.evaluate((t) => [...t.rows].map((row) => [...row.cells].map((cell) => cell.textContent)));
}

async function openInstalled(context) {
    const page = await context.newPage();
    await page.goto(origin);
    await page.waitForSelector('#lesson:not([aria-busy="true"])');
    // Installed: the worker controls the page and has kept the site.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return page;
}

test('installable, and the whole lesson works offline after the first visit, asking nothing of other origins', async (t) => {
    // A profile of its own: chromium offers no installation in a private window.
    const profile = mkdtempSync(join(tmpdir(), 'kestrila-profile-'));
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, args: browserArgs, locale: 'ja-JP' });
    t.after(async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    });
    const requested = [];
    context.on('request', (request) => requested.push(request.url()));
    const page = await openInstalled(context);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));

    // What a browser checks before it offers to install: the manifest, its icons, the worker.
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses without errors');
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.lang, 'ja');
    assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable' && icon.sizes === '512x512'));
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'chromium finds the page installable');
    const online = await buildSampleTable(page);

    // The network is gone: the page starts from what the worker kept, and computes as before.
    received.length = 0;
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('#lesson:not([aria-busy="true"])');
    assert.equal(await page.locator('#starting').isHidden(), true, 'the core started offline');
    assert.deepEqual(await buildSampleTable(page), online);
    assert.deepEqual(received, [], 'nothing reached the server while offline');

    // Online again, a visit after the install asks the server for nothing but the worker's update check.
    await context.setOffline(false);
    received.length = 0;
    await page.reload();
    await page.waitForSelector('#lesson:not([aria-busy="true"])');
    await buildSampleTable(page);
    assert.deepEqual(received.filter((path) => path !== '/sw.js'), []);

    const foreign = requested.filter((url) => !url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:'));
    assert.deepEqual(foreign, [], 'no request left the origin');
    assert.deepEqual(errors, []);
});

test('a new deployment is offered once and taken only when the user asks', async (t) => {
    const context = await browser.newContext({ locale: 'ja-JP' });
    t.after(() => context.close());
    const page = await openInstalled(context);
    const before = readFileSync(join(site, 'sw.js'), 'utf8');
    const oldVersion = /const VERSION = '([^']+)'/.exec(before)[1];
    t.after(() => writeFileSync(join(site, 'sw.js'), before));

    // Mid-lesson: the pupil has typed a problem; then the school deploys a new version.
    const problem = page.getByRole('textbox', { name: '問題', exact: true });
    await problem.click();
    await page.keyboard.type('身長を調べよう');
    writeFileSync(join(site, 'sw.js'), before.replace(oldVersion, 'next-version'));
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());

    const offer = page.getByRole('status').filter({ hasText: '新しい版があります。' });
    await offer.waitFor();
    assert.equal(await problem.inputValue(), '身長を調べよう', 'the page was not reloaded under the pupil');
    // The new version waits beside the old one, which still runs the page.
    assert.deepEqual(await page.evaluate(async () => (await caches.keys()).sort()), [`kestrila-${oldVersion}`, 'kestrila-next-version'].sort());
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null), true);

    await Promise.all([page.waitForEvent('load'), offer.getByRole('button', { name: '更新する' }).click()]);
    await page.waitForSelector('#lesson:not([aria-busy="true"])');
    await page.waitForFunction(async () => (await caches.keys()).join() === 'kestrila-next-version');
    assert.equal(await page.getByText('新しい版があります。').count(), 0, 'the new version makes no offer');
});
