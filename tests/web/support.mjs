// What the web core's tests share: the module, the native program to compare with, the data files.
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';

export const source = process.env.KESTRILA_SOURCE;
export const native = process.env.KESTRILA_NATIVE;
export const webBuild = process.env.KESTRILA_WEB_BUILD;

export async function loadCore() {
    const { default: createCore } = await import(join(webBuild, 'site', 'kestrila-core.mjs'));
    return createCore();
}

// The native program's answer, run in the source folder so that relative names mean the same files.
export function runNative(args) {
    const r = spawnSync(native, args, { cwd: source });
    return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

// The files of a folder of the source tree (relative names), with their bytes.
export function dataFiles(folder, accept = () => true) {
    const files = {};
    for (const name of readdirSync(join(source, folder)).sort()) {
        const path = join(source, folder, name);
        if (statSync(path).isFile() && accept(name))
            files[`${folder}/${name}`] = readFileSync(path);
    }
    return files;
}
