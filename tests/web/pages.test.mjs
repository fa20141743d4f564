// The pages' calls give the cells and texts the native program prints: the load's statistics rows and
// messages, the frequency and detailed tables with their warnings, the summary of several sets.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { dataFiles, loadCore, runNative, source } from './support.mjs';

const core = await loadCore();
const files = { ...dataFiles('examples'), ...dataFiles('tests/fixtures/load') };
const dataNames = Object.keys(files).filter((n) => n.endsWith('.dat') || n.endsWith('.DAT') || n.endsWith('.data'));
const problemOf = (name) => files[name.replaceAll('.dat', '.prob')] ?? null;

const lines = (rows) => rows.map((cells) => `${cells.join('\t')}\n`).join('');
// The native program's error or warning lines, without the final line end.
const messages = (bytes) => bytes.toString('utf8').split('\n').filter((line) => line !== '');

test('load: the statistics rows, the count and the message of every data file', async (t) => {
    for (const name of dataNames) {
        await t.test(name, () => {
            const loaded = core.load(name, files[name], problemOf(name));
            const expected = runNative(['stats', name]);
            if (expected.status === 0) {
                assert.equal(loaded.error, undefined);
                assert.equal(lines(loaded.statistics), expected.stdout.toString('utf8'));
                assert.equal(loaded.count, String(loaded.values.length));
                assert.equal(loaded.lines.length, loaded.values.length);
                // The values are those the statistics came from: the minimum's text is the class start.
                assert.equal(loaded.classStart, loaded.statistics[0][1]);
            } else {
                assert.deepEqual([loaded.error], messages(expected.stderr));
                assert.equal(loaded.values, undefined);
            }
        });
    }
});

test('load: the data grid shows the lines read up to the failing one, as pictures where unreadable', () => {
    assert.deepEqual(core.load('later_line_fails.dat', files['tests/fixtures/load/later_line_fails.dat']).lines,
        ['1', '2', '3', '4', '5', '6', 'x7']);
    const tab = core.load('tab_in_value.dat', files['tests/fixtures/load/tab_in_value.dat']);
    assert.ok(tab.error);
    assert.ok(!tab.lines.some((line) => line.includes('\t')));
});

test('load: the problem file in CP932, UTF-8 and UTF-8 with its mark', () => {
    const cp932 = 'tests/fixtures/load/cp932_problem.prob';
    const rows = [
        ['cp932_problem.dat', spawnSync('iconv', ['-f', 'CP932', '-t', 'UTF-8', join(source, cp932)]).stdout.toString()],
        ['utf8_problem.dat', files['tests/fixtures/load/utf8_problem.prob'].toString('utf8')],
        ['bom_problem.dat', files['tests/fixtures/load/bom_problem.prob'].subarray(3).toString('utf8')],
        ['heights.dat', spawnSync('iconv', ['-f', 'CP932', '-t', 'UTF-8', join(source, 'examples/heights.prob')]).stdout.toString()],
    ];
    for (const [name, expected] of rows) {
        const folder = name === 'heights.dat' ? 'examples' : 'tests/fixtures/load';
        assert.equal(core.load(name, files[`${folder}/${name}`], problemOf(`${folder}/${name}`)).problem, expected, name);
    }
    assert.equal(core.load('one_value.dat', files['tests/fixtures/load/one_value.dat']).problem, undefined);
});

const tableSettings = [
    {},
    { relative: true },
    { start: '140', width: '5', xunit: 'cm' },
    { start: '0', width: '0.1', relative: true },
    { start: '-2.5', width: '3', xmax: '20' },
    { width: '0' },
    { start: 'abc' },
    { start: '1000' },
    { start: '' },
];

// The native arguments of the same settings.
function tableArgs(name, settings, detail) {
    const args = ['table', name];
    for (const key of ['start', 'width', 'xmax', 'xunit', 'yunit', 'places'])
        if (settings[key] !== undefined)
            args.push(`--${key}`, settings[key]);
    if (settings.relative)
        args.push('--relative');
    if (detail)
        args.push('--detail');
    return args;
}

test('frequency and detailed tables: cells, warnings and messages', async (t) => {
    const detailed = [{}, { places: '1' }, { places: '3', start: '0', width: '0.3' }, { places: '4' }, { start: 'x' }];
    for (const name of dataNames.filter((n) => n.startsWith('examples/') || /values|one_value|empty|later/.test(n))) {
        const loaded = core.load(name, files[name], problemOf(name));
        const cases = [...tableSettings.map((s) => [s, false]), ...detailed.map((s) => [s, true])];
        for (const [settings, detail] of cases) {
            await t.test(`${name} ${JSON.stringify(settings)}${detail ? ' detailed' : ''}`, () => {
                const expected = runNative(tableArgs(name, settings, detail));
                const table = detail ? core.detailedTable(settings) : core.frequencyTable(settings);
                if (loaded.error) {
                    assert.deepEqual([table.error], messages(expected.stderr));
                    return;
                }
                const printed = table.built ? lines(table.rows) + (detail ? `\n${lines(table.lines)}` : '') : '';
                assert.equal(printed, expected.stdout.toString('utf8'));
                assert.deepEqual([...table.warnings, ...(table.error ? [table.error] : [])], messages(expected.stderr));
            });
        }
    }
});

test('summary of several sets, and a set that fails names its file', () => {
    const examples = Object.keys(files).filter((n) => n.startsWith('examples/') && n.endsWith('.dat'));
    const sets = Object.fromEntries(examples.map((n) => [n.split('/').pop(), files[n]]));
    const summary = core.summary(sets);
    const native = runNative(['summary', ...examples]);
    assert.equal(lines([summary.heading, ...summary.rows]), native.stdout.toString('utf8'));

    const failing = core.summary({ 'heights.dat': files['examples/heights.dat'], 'later_line_fails.dat': files['tests/fixtures/load/later_line_fails.dat'] });
    const expected = runNative(['summary', 'examples/heights.dat', 'tests/fixtures/load/later_line_fails.dat']);
    assert.equal(expected.status, 1);
    assert.equal(failing.error, messages(expected.stderr)[0].replace('tests/fixtures/load/', ''));
});
