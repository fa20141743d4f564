// What the browser tests share: the site served as a web server gives it, Debian's chromium, a fresh page
// per case, and the ways a pupil reaches the page's fields, buttons, tables and messages.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, resolve, sep } from 'node:path';
import { after, before } from 'node:test';
import { source, webBuild } from './support.mjs';

export const chromiumPath = '/usr/bin/chromium';
const require = createRequire(join(source, 'web', 'package.json'));
export const { chromium, axePath } = (() => {
    try {
        return { chromium: require('playwright-core').chromium, axePath: require.resolve('axe-core/axe.min.js') };
    } catch (error) {
        throw new Error(`the page's test tools are missing from ${join(source, 'web', 'node_modules')}: run npm ci in web/ (${error.message})`);
    }
})();

export const site = resolve(webBuild, 'site');
export const browserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.mjs': 'text/javascript',
    '.wasm': 'application/wasm',
    '.css': 'text/css',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.dat': 'text/plain',
    '.prob': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
};

// The site as a web server gives it (the browser's module and WebAssembly loading want real MIME types);
// `onRequest` hears the path of every request.
export function serve(root, onRequest = () => {}) {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        onRequest(path);
        const file = resolve(root, `.${path.endsWith('/') ? `${path}index.html` : path}`);
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// One server and one browser for the file's cases; gives openPage(t, options): a fresh context per case,
// whose page errors fail the case.
export function useBrowser() {
    let server, browser, origin;
    before(async () => {
        assert.ok(existsSync(chromiumPath), `${chromiumPath} is missing: scripts/install-deps.sh --tests installs it`);
        assert.ok(existsSync(join(site, 'index.html')), `${site}/index.html is missing: run scripts/build-web.sh`);
        server = await serve(site);
        origin = `http://127.0.0.1:${server.address().port}/`;
        browser = await chromium.launch({ executablePath: chromiumPath, args: browserArgs });
    });
    after(async () => {
        await browser?.close();
        server?.close();
    });
    return async function openPage(t, options = {}) {
        const context = await browser.newContext({ locale: 'ja-JP', ...options });
        t.after(() => context.close());
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        page.on('console', (message) => message.type() === 'error' && !message.text().startsWith('Failed to load resource')
            && errors.push(message.text()));
        page.on('response', (response) => response.status() >= 400 && !response.url().endsWith('/favicon.ico')
            && errors.push(`${response.status()} ${response.url()}`));
        t.after(() => assert.deepEqual(errors, [], 'the page reported errors'));
        await page.goto(origin);
        await page.waitForSelector('#lesson:not([aria-busy="true"])');
        return page;
    };
}

export const fixture = (name) => join(source, name);
// A form field by its label, among those in view (views that are not shown hold fields of the same names).
export const field = (scope, label) =>
    scope.getByLabel(label, { exact: true }).and(scope.locator('input, textarea, select')).filter({ visible: true });
export const button = (scope, name) => scope.getByRole('button', { name, exact: true });
export const messageDialog = (page) => page.getByRole('alertdialog');
export const lines = (text) => text.replace(/\r\n?/g, '\n').split('\n').filter((line) => line !== '');

// As a pupil replaces a field's text: click into it, select all of it, type.
export async function typeInto(page, label, text, scope = page) {
    const input = field(scope, label);
    await input.click();
    await page.keyboard.press('ControlOrMeta+a');
    await page.keyboard.type(text);
    assert.equal(await input.inputValue(), text);
}

export async function tableCells(page, caption) {
    return page.getByRole('table', { name: caption }).evaluate((table) =>
        [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent)));
}

// Lets the page finish what the last event started: its next frame and the tasks queued before it.
export const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done)))));

// The messages shown, one box after another, each closed with OK as the pupil reads it.
export async function readMessages(page) {
    const dialog = messageDialog(page);
    await dialog.waitFor();
    const texts = [];
    while (await dialog.isVisible()) {
        texts.push(await page.locator('#message-text').textContent());
        await button(dialog, 'OK').click();
        await settle(page);
    }
    return texts;
}

// axe-core's findings, one line per rule and element, so that a failure says what to mend.
export async function axeViolations(page) {
    if (!(await page.evaluate(() => 'axe' in window)))
        await page.addScriptTag({ path: axePath });
    const results = await page.evaluate(() => window.axe.run(document));
    return results.violations.flatMap((v) => v.nodes.map((n) => `${v.id} (${v.impact}): ${v.help} at ${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`));
}

// What the clipboard holds once the copy has put `type` there (the write finishes after the click), each
// type as text or (pictures) as base64. A read while the browser still writes fails, and is tried again at
// the next frame.
export const readClipboard = (page, type) => page.evaluate(async (wanted) => {
    for (;;) {
        try {
            const found = {};
            for (const item of await navigator.clipboard.read())
                for (const type of item.types) {
                    const blob = await item.getType(type);
                    found[type] = type.startsWith('image/')
                        ? btoa(String.fromCharCode(...new Uint8Array(await blob.arrayBuffer()))) : await blob.text();
                }
            if (wanted in found)
                return found;
        } catch {
            // still being written
        }
        await new Promise((done) => requestAnimationFrame(done));
    }
}, type);
