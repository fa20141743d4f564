// The WebAssembly build's CP932 tables agree with the native program's conversion (glibc iconv "CP932") on
// every one- and two-byte sequence read and on every BMP character saved.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { loadCore, webBuild } from './support.mjs';

const core = await loadCore();
const dump = spawnSync(join(webBuild, 'generators', 'Cp932Tables'), ['--dump'], { maxBuffer: 1 << 26 });
const lines = dump.stdout.toString().trim().split('\n');
const hex = (bytes) => (bytes.length ? Buffer.from(bytes).toString('hex').toUpperCase() : '-');

test('the native conversion is there to compare with', () => {
    assert.equal(dump.status, 0);
    assert.equal(lines.length, 256 + 65536 + 0x10000 - 0x800);
});

test('reading: every sequence of one and two bytes', () => {
    const differing = [];
    for (const line of lines.filter((l) => !l.startsWith('U'))) {
        const [bytes, expected] = line.split(' ');
        const got = hex(new TextEncoder().encode(core.cp932ToUtf8(Buffer.from(bytes, 'hex'))));
        if (got !== expected)
            differing.push(`${bytes}: ${got}, native ${expected}`);
    }
    assert.deepEqual(differing, []);
});

test('saving: every BMP character', () => {
    const differing = [];
    for (const line of lines.filter((l) => l.startsWith('U'))) {
        const [character, expected] = line.split(' ');
        const text = String.fromCodePoint(parseInt(character.slice(1), 16));
        const saved = core.utf8ToCp932(text);
        const got = saved === null ? '-' : hex(saved);
        if (got !== expected)
            differing.push(`${character}: ${got}, native ${expected}`);
    }
    assert.deepEqual(differing, []);
});
