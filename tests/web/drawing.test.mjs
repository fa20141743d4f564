// Every chart the desktop draws, drawn by the web core onto a 2D context, issues the same canvas operations
// as the desktop's build on the tests' recording canvas: both reach a recording context through the same
// painter, with the recording canvas's text metrics (3 pixels per CP932 byte, 12 pixels high).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { dataFiles, loadCore, source, webBuild } from './support.mjs';

const core = await loadCore();
const { CanvasPainter } = await import(join(webBuild, 'site', 'kestrila-core.mjs'));
const files = { ...dataFiles('examples'), ...dataFiles('tests/fixtures/load') };

// A 2D context that records its drawing calls with the styles they use.
class RecordingContext {
    calls = [];
    fillStyle = '';
    strokeStyle = '';
    font = '';
    lineWidth = 1;
    textBaseline = 'alphabetic';
    #dash = [];
    #record(name, ...args) {
        const style = /^(fill|fillRect|fillText)$/.test(name) ? this.fillStyle : this.strokeStyle;
        const extra = name === 'fillText' ? [this.font, this.textBaseline] : /stroke/i.test(name) ? [this.#dash.join(' '), this.lineWidth] : [];
        this.calls.push([name, ...args, style, ...extra].join(' '));
    }
    measureText(text) {
        return { width: core.utf8ToCp932(text).length * 3, fontBoundingBoxAscent: 10, fontBoundingBoxDescent: 2 };
    }
    setLineDash(d) { this.#dash = d; }
    save() { this.calls.push('save'); }
    restore() { this.calls.push('restore'); }
    setTransform(...m) { this.calls.push(`setTransform ${m.join(' ')}`); }
    fillRect(...a) { this.#record('fillRect', ...a); }
    strokeRect(...a) { this.#record('strokeRect', ...a); }
    beginPath() { this.calls.push('beginPath'); }
    moveTo(...a) { this.calls.push(`moveTo ${a.join(' ')}`); }
    lineTo(...a) { this.calls.push(`lineTo ${a.join(' ')}`); }
    ellipse(...a) { this.calls.push(`ellipse ${a.join(' ')}`); }
    stroke() { this.#record('stroke'); }
    fill() { this.#record('fill'); }
    fillText(...a) { this.#record('fillText', ...a); }
}

// The native drawing's operations replayed through the painter onto a recording context.
function nativeDrawing(kind, width, height, scale, names, settings) {
    const args = [kind, String(width), String(height)];
    for (const name of names)
        args.push('file', name);
    for (const [key, value] of Object.entries(settings))
        if (value !== false)
            args.push(key, value === true ? '' : String(value));
    const r = spawnSync(process.env.KESTRILA_RECORD_DRAWING, args, { cwd: source, encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    const [answer, ...ops] = r.stdout.trimEnd().split('\n');
    const context = new RecordingContext();
    const painter = new CanvasPainter(context, scale);
    painter.begin();
    for (const line of ops) {
        const [op, a, b, c, d, text, ...state] = JSON.parse(line);
        const [penStyle, penColor, brushColor, brushStyle, fontName, fontSize, fontColor] = state;
        painter.state(+penStyle, +penColor, +brushColor, +brushStyle, fontName, +fontSize, +fontColor);
        if (op === 'textOut')
            painter.textOut(+a, +b, text);
        else
            painter[op](+a, +b, +c, +d);
    }
    painter.end();
    return { answer: JSON.parse(answer), calls: context.calls, count: ops.length };
}

const loadedKinds = ['histogram', 'polygon', 'relative-polygon', 'cumulative', 'boxplot-histogram', 'dotplot'];
const cases = [];
for (const name of ['examples/heights.dat', 'examples/sprint50m.dat', 'examples/books.dat', 'tests/fixtures/load/one_value.dat']) {
    for (const kind of loadedKinds) {
        cases.push([kind, [name], {}]);
        cases.push([kind, [name], { start: '0', width: '2', markers: true, title: true, ystep: '2', outliers: true, xunit: 'cm', yunit: '人' }]);
    }
}
cases.push(['histogram', ['examples/heights.dat'], { start: '140', width: '5', relative: true, xmax: '200' }]);
cases.push(['histogram', ['examples/heights.dat'], { start: '1000' }]); // no class: a warning, nothing drawn
cases.push(['histogram', ['examples/heights.dat'], { start: 'abc' }]); // an error
const examples = Object.keys(files).filter((n) => n.startsWith('examples/') && n.endsWith('.dat'));
cases.push(['boxplots', examples, {}], ['boxplots', examples.slice(0, 2), { outliers: true }]);
cases.push(['boxplots', ['examples/heights.dat', 'tests/fixtures/load/later_line_fails.dat'], {}]);
cases.push(['polygons', examples.slice(0, 3), { start: '0', width: '10' }], ['polygons', ['examples/temperature.dat'], { start: '20', width: '1' }]);
// The comparison's charts: the sets on one scale, in their colours; classes that cannot be made.
cases.push(['comparison-boxplots', examples, { outliers: true }], ['comparison-polygons', examples.slice(0, 3), { start: '0', width: '10' }]);
cases.push(['comparison-polygons', examples.slice(0, 2), { start: '0', width: '0' }]);
// The scatter plot of a file of pairs, its columns either way, of equal x values, and of two data files.
const pairs = dataFiles('tests/fixtures/paired');
Object.assign(files, pairs);
cases.push(['scatter', ['examples/heights_handspan.csv'], {}], ['scatter', ['examples/heights_handspan.csv'], { xcolumn: '2', ycolumn: '1' }]);
cases.push(['scatter', ['tests/fixtures/paired/all_x_equal.csv'], {}], ['scatter', ['tests/fixtures/paired/not_a_number.csv'], {}]);
cases.push(['scatter', ['tests/fixtures/paired/tenths_x.dat', 'tests/fixtures/paired/tenths_y.dat'], {}]);
const setKinds = ['boxplots', 'polygons', 'comparison-boxplots', 'comparison-polygons', 'scatter'];

for (const [kind, names, settings] of cases) {
    test(`${kind} ${names.join(' ')} ${JSON.stringify(settings)}`, () => {
        const [width, height, scale] = kind.endsWith('boxplots') ? [480, 48 + 48 * names.length, 2] : [289, 225, 1];
        const expected = nativeDrawing(kind, width, height, scale, names, settings);
        const context = new RecordingContext();
        let answer;
        if (setKinds.includes(kind)) {
            const sets = Object.fromEntries(names.map((n) => [n, files[n]]));
            answer = core.draw(context, kind, { files: sets, ...settings }, { width, height, scale });
        } else {
            core.load(names[0], files[names[0]]);
            answer = core.draw(context, kind, settings, { width, height, scale });
        }
        assert.deepEqual(answer, expected.answer);
        assert.deepEqual(context.calls, expected.calls);
        if (!answer.error && answer.drawn)
            assert.ok(expected.count > 10, 'a chart is many operations');
    });
}

test('the painter keeps the desktop canvas conventions on the 2D context', () => {
    const context = new RecordingContext();
    const painter = new CanvasPainter(context, 2);
    painter.begin();
    painter.state(0, 0x0000ff, 0xf0caa6, 0, '', 9, 0x1fffffff);
    painter.rectangle(10, 20, 30, 25); // covers 10..29 x 20..24, outline through the outer pixels' centres
    painter.moveTo(0, 0);
    painter.lineTo(4, 0); // the end point stays unpainted
    painter.state(2, 0, 0, 1, '', 12, 0x1fffffff); // clear pen, clear brush
    painter.rectangle(0, 0, 5, 5);
    painter.textOut(3, 4, '度数');
    painter.end();
    assert.deepEqual(context.calls, [
        'save', 'setTransform 2 0 0 2 0 0',
        'fillRect 10 20 20 5 rgb(166,202,240)', 'strokeRect 10.5 20.5 19 4 rgb(255,0,0)  1',
        'beginPath', 'moveTo 0.5 0.5', 'lineTo 4 0.5', 'stroke rgb(255,0,0)  1',
        'fillText 度数 3 4 rgb(0,0,0) 16px "ＭＳ Ｐゴシック", "IPAPGothic", sans-serif top',
        'restore',
    ]);
});
