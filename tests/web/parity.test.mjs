// The command line in WebAssembly gives the native program's bytes and exit status: every data fixture and
// every example, for stats, table (several class settings, relative, detailed with 1 to 4 places), summary and
// deviation (in full and rounded).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { dataFiles, loadCore, runNative } from './support.mjs';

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
