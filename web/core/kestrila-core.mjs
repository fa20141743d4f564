// Kestrila's computing core in WebAssembly: the desktop's routines, the same results to the last digit.
// The default export is an async factory; its object runs the command line in memory.
import createEngine from './kestrila-core-engine.mjs';

const isNode = typeof process === 'object' && typeof process.versions?.node === 'string';

export default async function createKestrilaCore(options = {}) {
    const settings = { ...options };
    if (isNode && !settings.wasmBinary) {
        // Node has fetch but no file URLs for it: hand the module its bytes.
        const { readFile } = await import('node:fs/promises');
        settings.wasmBinary = await readFile(new URL('./kestrila-core-engine.wasm', import.meta.url));
    }
    return new KestrilaCore(await createEngine(settings));
}

const utf8 = new TextEncoder();

class KestrilaCore {
    #engine;
    #decoder = new TextDecoder('utf-8');

    constructor(engine) {
        this.#engine = engine;
    }

    // The command line as `kestrila ARGS` runs it, with `files` (name -> Uint8Array or string) as the files
    // it may read; gives the exit status and what it wrote.
    run(args, files = {}) {
        const written = this.#writeFiles(files);
        try {
            const engine = this.#engine;
            const bytes = utf8.encode(args.map((a) => `${a}\0`).join(''));
            const pointer = engine._malloc(Math.max(bytes.length, 1));
            engine.HEAPU8.set(bytes, pointer);
            let status;
            try {
                status = engine._kestrilaRun(pointer, args.length);
            } finally {
                engine._free(pointer);
            }
            return { status, stdout: this.#output(0), stderr: this.#output(1) };
        } finally {
            for (const path of written)
                this.#engine.FS.unlink(path);
        }
    }

    // CP932 bytes as the program reads a file's text: invalid bytes become U+FFFD.
    cp932ToUtf8(bytes) {
        this.#call('_kestrilaCp932ToUtf8', bytes);
        return this.#output(0);
    }

    // A text as the program saves it in CP932, or null when CP932 cannot hold it.
    utf8ToCp932(text) {
        return this.#call('_kestrilaUtf8ToCp932', utf8.encode(text)) ? this.outputBytes(0) : null;
    }

    #call(name, bytes) {
        const engine = this.#engine;
        const pointer = engine._malloc(Math.max(bytes.length, 1));
        engine.HEAPU8.set(bytes, pointer);
        try {
            return engine[name](pointer, bytes.length);
        } finally {
            engine._free(pointer);
        }
    }

    // What the last run wrote to standard output (0) or standard error (1), as its bytes.
    outputBytes(stream) {
        const engine = this.#engine;
        const start = engine._kestrilaOutputData(stream);
        return engine.HEAPU8.slice(start, start + engine._kestrilaOutputSize(stream));
    }

    #output(stream) {
        return this.#decoder.decode(this.outputBytes(stream));
    }

    #writeFiles(files) {
        const FS = this.#engine.FS;
        const written = [];
        for (const [name, content] of Object.entries(files)) {
            const path = name.startsWith('/') ? name : `/${name}`;
            let folder = '';
            for (const part of path.split('/').slice(1, -1)) {
                folder += `/${part}`;
                if (!FS.analyzePath(folder).exists)
                    FS.mkdir(folder);
            }
            FS.writeFile(path, typeof content === 'string' ? utf8.encode(content) : content);
            written.push(path);
        }
        return written;
    }
}
