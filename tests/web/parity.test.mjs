// The command line in WebAssembly gives the native program's bytes and exit status: every data fixture and
// every example, for stats, table (several class settings, relative, detailed with 1 to 4 places), summary,
// deviation (in full and rounded) and correlation of every file of pairs; the page's correlation answers
// with the same rows and messages.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { spawnSync } from 'node:child_process';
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
