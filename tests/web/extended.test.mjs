// Cases built so that the 80-bit extended format, binary128 and double give different outputs: the web core
// must print the native program's (80-bit) one. Each row says why it discriminates and what the other
// formats would print.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { loadCore, runNative } from './support.mjs';

const core = await loadCore();

const cases = [
    {
        name: 'class count: (3690.9 - 0) / 0.9 lies below 4101 by less than the 80-bit unit',
        // The exact quotient of the two doubles is 4101 - 2^-60 or so: 80-bit rounds it up to 4101 (4102
        // classes), binary128 keeps it below (4101 classes, the row 3690.9～3691.8 missing), double rounds up.
        data: '0\n3690.9\n',
        args: ['table', 'data.dat', '--start', '0', '--width', '0.9'],
        check: (out) => {
            const lines = out.trimEnd().split('\n');
            assert.equal(lines.length, 4104); // header, 4102 classes, total
            assert.equal(lines.at(-2), '3690.9～3691.8\t1');
        },
    },
    {
        name: 'class count: (204.9 - 0) / 0.1 lies below 2049 by more than the double unit',
        // 80-bit and binary128 keep the quotient below 2049 (2049 classes); double rounds it to 2049 (2050
        // classes, a last row 204.9～205).
        data: '0\n204.9\n',
        args: ['table', 'data.dat', '--start', '0', '--width', '0.1'],
        check: (out) => {
            const lines = out.trimEnd().split('\n');
            assert.equal(lines.length, 2051);
            assert.equal(lines.at(-2), '204.8～204.9\t0');
        },
    },
    {
        name: 'reading: 1 + 2^-53 + 10^-70 rounds to 64 bits first, then to the double 1',
        // Read once to 80-bit the text is 1 + 2^-53, a tie that the double rounding sends to 1: the mean of
        // it and -1 is 0. Read straight to double (strtod) it is 1 + 2^-52 and the mean 1.11022302462516E-16.
        // binary128 also reads 1 + 2^-53 first (its 10^-70 is lost) and prints 0.
        data: '1.00000000000000011102230246251565404236316680908203125000000000000001\n-1\n',
        args: ['stats', 'data.dat'],
        check: (out) => assert.match(out, /^平均値\t0$/m),
    },
    {
        name: 'reading: just above 1 + 2^-53 + 2^-64, the midpoint between two 80-bit values, rounds up once',
        // Read once to 80-bit the text is 1 + 2^-53 + 2^-63, above the double tie: the double 1 + 2^-52, and
        // the mean of it and -1 is 1.11022302462516E-16 (strtod to double agrees). binary128 reads the midpoint
        // 1 + 2^-53 + 2^-64 itself (the 10^-86 is lost), whose rounding to 64 bits ties to the even 1 + 2^-53,
        // the double tie that goes to 1: the mean would print 0.
        data: '1.00000000000000011107651257113992926406353944912552833557128906250000000000000000000001\n-1\n',
        args: ['stats', 'data.dat'],
        check: (out) => assert.match(out, /^平均値\t1\.11022302462516E-16$/m),
    },
];

for (const { name, data, args, check } of cases) {
    test(name, () => {
        const wasm = core.run(args, { 'data.dat': data });
        assert.equal(wasm.status, 0);
        check(wasm.stdout);
        // The native program, in the hardware's 80-bit format, prints the same bytes.
        const folder = mkdtempSync(join(tmpdir(), 'kestrila-extended-'));
        try {
            writeFileSync(join(folder, 'data.dat'), data);
            const expected = runNative(args.map((a) => (a === 'data.dat' ? join(folder, a) : a)));
            assert.equal(expected.status, 0);
            assert.equal(wasm.stdout, expected.stdout.toString('utf8'));
        } finally {
            rmSync(folder, { recursive: true });
        }
    });
}
