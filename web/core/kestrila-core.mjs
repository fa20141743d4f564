// Kestrila's computing core in WebAssembly: the desktop's routines, the same results to the last digit.
// The default export is an async factory; its object runs the command line in memory.
import createEngine from './kestrila-core-engine.mjs';

export { CanvasPainter } from './canvas-painter.mjs';
export { SvgPainter } from './svg-painter.mjs';
import { CanvasPainter } from './canvas-painter.mjs';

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
// Where a loaded data file (and its problem file) stays for the tables built from it.
const loadFolder = '/loaded';
const baseName = (name) => name.split(/[\\/]/).pop() || 'data.dat';
// As the program finds it: a table's (.csv, .tsv, .txt) is its name with ".prob" for its extension; in any
// other path every ".dat" becomes ".prob".
const tableFile = /\.(csv|tsv|txt)$/i;
const problemPath = (path) => tableFile.test(path) ? path.replace(/\.[^./]*$/, '.prob') : path.replaceAll('.dat', '.prob');

class KestrilaCore {
    #engine;
    #decoder = new TextDecoder('utf-8');
    // The column and heading rows of the last load, which the tables and charts of the loaded file read too.
    #loadSettings = {};

    constructor(engine) {
        this.#engine = engine;
    }

    // The command line as `kestrila ARGS` runs it, with `files` (name -> Uint8Array or string) as the files
    // it may read; gives the exit status and what it wrote.
    run(args, files = {}) {
        const written = this.#writeFiles(files);
        try {
            const status = this.#callWithTexts('_kestrilaRun', args);
            return { status, stdout: this.#output(0), stderr: this.#output(1) };
        } finally {
            for (const path of written)
                this.#engine.FS.unlink(path);
        }
    }

    // The window's load of a data file (name -> its bytes), with its problem file's bytes when there is one:
    // { lines, problem?, error? } and, when it loaded, { count, classStart, statistics: [[label, value]...],
    // values: Float64Array }. Texts as the window shows them; error as its box does. The name decides what
    // the file is: a table (.csv, .tsv, .txt) loads its column `column` (a name or a number from 1; else its
    // first number column) with its heading rows `headerRows` (else found), and its answer adds { column
    // (the column's name), missing (its missing values) }; the frequency table, the detailed table, the
    // working table of the variance and the charts of the loaded file read that column too.
    load(name, bytes, problemBytes = null, { column, headerRows } = {}) {
        this.#clearLoadFolder();
        const path = `${loadFolder}/${baseName(name)}`;
        const files = { [path]: bytes };
        if (problemBytes !== null && problemPath(path) !== path)
            files[problemPath(path)] = problemBytes;
        this.#writeFiles(files);
        const engine = this.#engine;
        this.#loadSettings = { column, headerRows };
        this.#callWithTexts('_kestrilaLoad', this.#settingsTexts(this.#loadSettings, [path]));
        const answer = JSON.parse(this.#output(0));
        if (!('error' in answer)) {
            const start = engine._kestrilaLoadedValues() / Float64Array.BYTES_PER_ELEMENT;
            answer.values = engine.HEAPF64.slice(start, start + engine._kestrilaLoadedCount());
        }
        return answer;
    }

    // The columns of the loaded file as `kestrila columns` lists them, with the load's heading rows:
    // { columns: [{ name, kind (数値 or カテゴリ), values, missing, group }...] } (group: whether the column can
    // split the rows into groups) or { error }. A data file (.dat) is one number column 列1.
    columns() {
        const path = this.loadedPath ?? `${loadFolder}/`;
        this.#callWithTexts('_kestrilaColumns',
            this.#settingsTexts({ headerRows: this.#loadSettings.headerRows }, [path]));
        return JSON.parse(this.#output(0));
    }

    // The frequency table of the loaded file, as the main window builds it from the texts of its fields:
    // settings { start, width, xmax, xunit, yunit, relative } (texts; start: the minimum when not given).
    // Gives { built, rows: [[cell...]...], warnings: [...], error? }.
    frequencyTable(settings = {}) {
        return this.#table(settings, false);
    }

    // The detailed table of the loaded file: the same settings and places (1 to 4); also gives lines
    // [[label, value]...] (range, mode and mean read from the table).
    detailedTable(settings = {}) {
        return this.#table(settings, true);
    }

    // The summary table of several data files (name -> bytes), one column each:
    // { heading: [項目, name...], rows: [[label, value...]...] } or { error }. With settings { column, by,
    // headerRows } a table gives its column, or a column for each group of its rows by the column `by`, with
    // 欠測値の数 after データ数, as `kestrila summary --column --by` does.
    summary(files, settings = {}) {
        const folder = '/summary';
        const written = this.#writeFiles(
            Object.fromEntries(Object.entries(files).map(([name, bytes]) => [`${folder}/${name}`, bytes])));
        // Run in their folder, so that a message names a file as the user knows it.
        const FS = this.#engine.FS;
        FS.chdir(folder);
        try {
            this.#callWithTexts('_kestrilaSummary', this.#settingsTexts(settings, Object.keys(files)));
            return JSON.parse(this.#output(0));
        } finally {
            FS.chdir('/');
            for (const path of written)
                FS.unlink(path);
        }
    }

    // The working table of the variance of the loaded file, as `kestrila deviation` writes it:
    // { heading: [値, 偏差, 偏差の2乗, 偏差値], rows: [[label, cell...]...] (the values' rows numbered, then
    // 合計 and 平均), variance, standardDeviation, scores, message? } or { error }.
    deviationTable() {
        this.#callWithTexts('_kestrilaDeviation',
            this.#settingsTexts(this.#loadSettings, [this.loadedPath ?? `${loadFolder}/`]));
        return JSON.parse(this.#output(0));
    }

    // The correlation of a file of pairs (name -> bytes; UTF-8 or CP932) or of two data files paired line by
    // line, as `kestrila correlation` writes it, with settings { xcolumn, ycolumn } (a column's name or its
    // number from 1; empty takes the first two) and headerRows: { columns?, xName, yName, pairs, rows:
    // [[label, value]...] (欠測値のため除いた行数 after データ数 when a missing value left rows out),
    // coefficient, reading, thresholds } or, as far as it got, with { error }.
    correlation(files, settings = {}) {
        const folder = '/pairs';
        const written = this.#writeFiles(
            Object.fromEntries(Object.entries(files).map(([name, bytes]) => [`${folder}/${name}`, bytes])));
        // Run in their folder, so that a message names a file as the user knows it.
        const FS = this.#engine.FS;
        FS.chdir(folder);
        try {
            this.#callWithTexts('_kestrilaCorrelation', this.#settingsTexts(settings, Object.keys(files)));
            return JSON.parse(this.#output(0));
        } finally {
            FS.chdir('/');
            for (const path of written)
                FS.unlink(path);
        }
    }

    #table(settings, detail) {
        const texts = this.#settingsTexts({ ...this.#loadSettings, ...settings, detail },
            [this.loadedPath ?? `${loadFolder}/`]);
        this.#callWithTexts('_kestrilaTable', texts);
        return JSON.parse(this.#output(0));
    }

    // Draws a chart onto a canvas 2D context, `width` x `height` pixels of the page, at `scale` device
    // pixels per page pixel (the device pixel ratio). Kinds: 'histogram', 'polygon', 'relative-polygon',
    // 'cumulative' and 'boxplot-histogram' of the loaded file with the table settings (and ystep, title,
    // markers, outliers), 'dotplot' of the loaded file with its xunit; 'scatter' of `files` (one file of pairs
    // with xcolumn and ycolumn, or two data files); 'boxplots' and 'polygons' of `files` (name -> bytes; polygons on classes from start
    // and width), and the comparison's 'comparison-boxplots' and 'comparison-polygons' of them (one scale,
    // each set in the colour and line of its folder's number, 0 to 7, or else of its place; a table's groups
    // by `by` in their places' up to the eighth). The loaded file's charts read the load's column; files'
    // charts the settings' column, by and headerRows. Gives { drawn,
    // warnings, rows?, error? }: rows, the table a histogram or polygon was drawn from, as frequencyTable
    // gives it. Instead of a context, a painter (an SvgPainter) may take the drawing.
    draw(context, kind, { files = null, ...settings } = {}, { width, height, scale = 1 }) {
        const painter = typeof context.textOut === 'function' ? context : new CanvasPainter(context, scale, this);
        const written = files === null ? [] : this.#writeFiles(
            Object.fromEntries(Object.entries(files).map(([name, bytes]) => [`/sets/${name}`, bytes])));
        // Sets are named as the user knows their files: the drawing runs in their folder.
        const given = files === null ? [this.loadedPath ?? `${loadFolder}/`] : Object.keys(files);
        const texts = this.#settingsTexts(files === null ? { ...this.#loadSettings, ...settings } : settings, given,
            [kind, String(width), String(height)]);
        const engine = this.#engine;
        engine.kestrilaPainter = painter;
        if (files !== null)
            engine.FS.chdir('/sets');
        try {
            painter.begin();
            this.#callWithTexts('_kestrilaDraw', texts);
            return JSON.parse(this.#output(0));
        } finally {
            painter.end();
            engine.kestrilaPainter = null;
            engine.FS.chdir('/');
            for (const path of written)
                engine.FS.unlink(path);
        }
    }

    // The settings as the core reads them: name and text pairs after `head`, one "file" pair per file.
    #settingsTexts(settings, files, head = []) {
        const texts = [...head];
        for (const file of files)
            texts.push('file', file);
        for (const name of ['start', 'width', 'xmax', 'xunit', 'yunit', 'places', 'ystep', 'xcolumn', 'ycolumn',
            'column', 'by'])
            if (settings[name] !== undefined)
                texts.push(name, String(settings[name]));
        if (settings.headerRows !== undefined)
            texts.push('headerrows', String(settings.headerRows));
        for (const name of ['relative', 'detail', 'title', 'markers', 'outliers'])
            if (settings[name])
                texts.push(name, '');
        return texts;
    }

    // The data file of the last load, kept in the module's memory for the tables.
    get loadedPath() {
        const FS = this.#engine.FS;
        if (!FS.analyzePath(loadFolder).exists)
            return null;
        const name = FS.readdir(loadFolder).find((n) => n !== '.' && n !== '..' && !n.endsWith('.prob'));
        return name === undefined ? null : `${loadFolder}/${name}`;
    }

    #clearLoadFolder() {
        const FS = this.#engine.FS;
        if (!FS.analyzePath(loadFolder).exists)
            return;
        for (const name of FS.readdir(loadFolder))
            if (name !== '.' && name !== '..')
                FS.unlink(`${loadFolder}/${name}`);
    }

    #callWithTexts(name, texts) {
        const bytes = utf8.encode(texts.map((a) => `${a}\0`).join(''));
        return this.#withBytes(bytes, (pointer) => this.#engine[name](pointer, texts.length));
    }

    // Hands `use` a copy of `bytes` in the module's memory, freed afterwards.
    #withBytes(bytes, use) {
        const engine = this.#engine;
        const pointer = engine._malloc(Math.max(bytes.length, 1));
        engine.HEAPU8.set(bytes, pointer);
        try {
            return use(pointer);
        } finally {
            engine._free(pointer);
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
        return this.#withBytes(bytes, (pointer) => this.#engine[name](pointer, bytes.length));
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
