// The command line in WebAssembly gives the native program's bytes and exit status: every data fixture and
// every example, for stats, table (several class settings, relative, detailed with 1 to 4 places), summary,
// deviation (in full and rounded) and correlation of every file of pairs; the page's correlation answers
// with the same rows and messages.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { dataFiles, loadCore, native, runNative, source } from './support.mjs';

const core = await loadCore();
const examples = dataFiles('examples');
const fixtures = dataFiles('tests/fixtures/load');
const files = { ...examples, ...fixtures };
// Data files are every fixture but the problem texts (read only beside a data file) and every example's .dat.
const dataNames = Object.keys(files).filter((n) => !/\.prob$/.test(n) && !(n.startsWith('examples/') && !n.endsWith('.dat')));

const tableSettings = [
    [],
    ['--relative'],
    ['--start', '0', '--width', '7'],
    ['--start', '0', '--width', '0.1', '--relative'],
    ['--start', '-2.5', '--width', '3'],
    ['--width', '0'],
    ['--detail'],
    ...[1, 2, 3, 4].map((places) => ['--detail', '--places', String(places)]),
    ['--detail', '--start', '0', '--width', '0.3', '--places', '3'],
];

const cases = [];
for (const name of dataNames) {
    cases.push(['stats', name]);
    for (const settings of tableSettings)
        cases.push(['table', name, ...settings]);
    cases.push(['summary', name, 'examples/heights.dat']);
    cases.push(['deviation', name], ['deviation', name, '--places', '2']);
}
cases.push(['summary', ...Object.keys(examples).filter((n) => n.endsWith('.dat'))]);
// Two-variable data: every file of pairs, the columns chosen both ways, two data files paired line by line.
const paired = dataFiles('tests/fixtures/paired');
const pairNames = [...Object.keys(paired), 'examples/heights_handspan.csv'];
for (const name of pairNames)
    cases.push(['correlation', name]);
cases.push(['correlation', '--x', '2', '--y', '1', 'examples/heights_handspan.csv'],
           ['correlation', '--x', '手の大きさ（cm）', 'examples/heights_handspan.csv'],
           ['correlation', 'tests/fixtures/paired/tenths_x.dat', 'tests/fixtures/paired/tenths_y.dat'],
           ['correlation', 'tests/fixtures/paired/different_lengths_a.dat', 'tests/fixtures/paired/different_lengths_b.dat']);
Object.assign(files, paired);
// Usage errors and help texts come from the same parser.
cases.push(['table'], ['stats'], ['table', 'examples/heights.dat', '--places', '9'], ['table', '--help'], ['--version']);

for (const args of cases) {
    test(args.join(' '), () => {
        const wasm = core.run(args, files);
        const bytes = (stream) => Buffer.from(core.outputBytes(stream));
        const expected = runNative(args);
        assert.equal(wasm.status, expected.status);
        assert.equal(wasm.stdout, expected.stdout.toString('utf8'));
        assert.equal(wasm.stderr, expected.stderr.toString('utf8'));
        assert.deepEqual(bytes(0), expected.stdout);
        assert.deepEqual(bytes(1), expected.stderr);
    });
}

// The page's correlation of a file of pairs, run in the file's folder as the page runs it: the rows and the
// message of `kestrila correlation` in that folder, and r with two decimals.
for (const name of pairNames) {
    for (const columns of [{}, { xcolumn: '2', ycolumn: '1' }]) {
        test(`the page's correlation of ${name} ${JSON.stringify(columns)}`, () => {
            const [folder, file] = [name.slice(0, name.lastIndexOf('/')), name.slice(name.lastIndexOf('/') + 1)];
            const answer = core.correlation({ [file]: files[name] }, columns);
            const args = columns.xcolumn === undefined ? [] : ['--x', columns.xcolumn, '--y', columns.ycolumn];
            const expected = spawnSync(native, ['correlation', ...args, file], { cwd: join(source, folder) });
            if (expected.status === 0) {
                assert.equal(answer.error, undefined);
                assert.deepEqual(answer.rows, expected.stdout.toString('utf8').trimEnd().split('\n').map((line) => line.split('\t')));
                assert.match(answer.coefficient, /^-?[01]\.\d\d$/);
                assert.equal(typeof answer.reading, 'string');
            } else {
                assert.equal(`${answer.error}\n`, expected.stderr.toString('utf8'));
                assert.equal(answer.rows, undefined);
            }
        });
    }
}

// Tables of many columns: the page's calls on a table's column and groups give what `kestrila columns`,
// `stats --column`, `table --column`, `deviation --column`, `summary --column --by` and `correlation` print
// for the same file, in its own folder (UTF-8 with a BOM and CR LF; CP932 with a quoted field, marks of
// missing values and 0x8160 in a group's name).
const tables = ['examples/class_survey.csv', 'tests/fixtures/web/cp932_groups.csv'];
const tableLines = (text) => text.replace(/\r\n?/g, '\n').trimEnd().split('\n').map((line) => line.split('\t'));
for (const name of tables) {
    const [folder, file] = [name.slice(0, name.lastIndexOf('/')), name.slice(name.lastIndexOf('/') + 1)];
    const bytes = readFileSync(join(source, name));
    const nativeIn = (args) => {
        const r = spawnSync(native, [...args, file], { cwd: join(source, folder) });
        return { status: r.status, rows: tableLines(r.stdout.toString('utf8')), stderr: r.stderr.toString('utf8') };
    };
    test(`the page's columns of ${name}: kestrila columns, and a group column is one --by takes`, () => {
        core.load(file, bytes);
        const answer = core.columns();
        assert.equal(answer.error, undefined);
        const expected = nativeIn(['columns']);
        assert.equal(expected.status, 0, expected.stderr);
        assert.deepEqual([expected.rows[0], ...answer.columns.map((c, i) => [String(i + 1), c.name, c.kind, c.values, c.missing])],
                         expected.rows);
        // --by refuses a column of too many values or of none, with the reason; a group column it takes.
        for (const column of answer.columns) {
            const grouped = nativeIn(['summary', '--by', column.name]);
            assert.equal(column.group, !/グループに分け/.test(grouped.stderr), `${column.name}: ${grouped.stderr}`);
        }
    });
    test(`the page's load, tables and deviations of each number column of ${name}`, () => {
        core.load(file, bytes);
        const numbers = core.columns().columns.filter((c) => c.kind === '数値');
        assert.ok(numbers.length >= 2);
        for (const { name: column, missing } of numbers) {
            const load = core.load(file, bytes, null, { column });
            const stats = nativeIn(['stats', '--column', column]);
            assert.equal(stats.status, 0, stats.stderr);
            assert.equal(load.error, undefined, column);
            assert.deepEqual(load.statistics, stats.rows, column);
            assert.equal(load.column, column);
            assert.equal(load.missing, missing);
            assert.equal(load.count, String(load.values.length));
            for (const [settings, args] of [[{}, []], [{ width: '2', relative: true }, ['--width', '2', '--relative']]]) {
                const table = core.frequencyTable(settings);
                const expected = nativeIn(['table', '--column', column, ...args]);
                assert.equal(table.built, expected.status === 0, `${column} ${args}: ${expected.stderr}`);
                if (table.built)
                    assert.deepEqual(table.rows, expected.rows, `${column} ${args}`);
            }
            // The detailed table, then after a blank line its range, mode and mean.
            const detailed = core.detailedTable({ width: '10', places: 3 });
            const expectedDetailed = nativeIn(['table', '--detail', '--column', column, '--width', '10', '--places', '3']);
            const blank = expectedDetailed.rows.findIndex((row) => row.length === 1 && row[0] === '');
            assert.deepEqual(detailed.rows, expectedDetailed.rows.slice(0, blank), column);
            assert.deepEqual(detailed.lines, expectedDetailed.rows.slice(blank + 1), column);
            const deviation = core.deviationTable();
            const expectedDeviation = nativeIn(['deviation', '--column', column]);
            assert.deepEqual(deviation.rows.slice(0, -2).map((row) => row.slice(1)), expectedDeviation.rows.slice(1, -4), column);
            assert.deepEqual([deviation.variance, deviation.standardDeviation],
                             expectedDeviation.rows.slice(-2).map((row) => row[1]), column);
        }
    });
    test(`the page's summaries of ${name}: a column, and its groups by each group column`, () => {
        core.load(file, bytes);
        const columns = core.columns().columns;
        const column = columns.filter((c) => c.kind === '数値').at(-1).name;
        const choices = [[{ column }, ['--column', column]],
            ...columns.filter((c) => c.group && c.name !== column).map((c) => [{ column, by: c.name }, ['--column', column, '--by', c.name]])];
        assert.ok(choices.length >= 2);
        for (const [choice, args] of choices) {
            const answer = core.summary({ [file]: bytes }, choice);
            const expected = nativeIn(['summary', ...args]);
            if (expected.status === 0) {
                assert.equal(answer.error, undefined, args.join(' '));
                assert.deepEqual([answer.heading, ...answer.rows], expected.rows, args.join(' '));
                assert.ok(answer.rows.some((row) => row[0] === '欠測値の数'));
            } else {
                assert.equal(`${answer.error}\n`, expected.stderr, args.join(' '));
            }
        }
    });
    test(`the page's correlation of two number columns of ${name}, rows left out for missing values counted`, () => {
        core.load(file, bytes);
        const columns = core.columns().columns;
        const numbers = columns.flatMap((c, i) => (c.kind === '数値' ? [String(i + 1)] : []));
        const [x, y] = numbers.slice(-2);
        const answer = core.correlation({ [file]: bytes }, { xcolumn: x, ycolumn: y });
        const expected = nativeIn(['correlation', '--x', x, '--y', y]);
        assert.equal(expected.status, 0, expected.stderr);
        assert.deepEqual(answer.rows, expected.rows);
        assert.ok(answer.rows.some((row) => row[0] === '欠測値のため除いた行数'));
    });
}
