// The analysis views: the detailed frequency table, the box plot with the quartiles, the comparison of
// several data sets, the dot plot, the variance with its working table, and the scatter plot with the
// correlation coefficient. Numbers and charts come from the core, as the desktop's windows show them; the texts
// are the desktop's.
import { byId, fillTable } from './dom';
import * as exporter from './export';
import type { ChartSettings, CorrelationAnswer, DeviationAnswer, KestrilaCore, SummaryAnswer } from './kestrila-core.mjs';
import { showMessage } from './messages';
import { samples } from './samples';
import { currentView, onViewShown } from './navigation';
import { noDataYet, workspace } from './workspace';

// What the views need of the lesson page.
export interface AnalysisHost {
    core: KestrilaCore;
    // The lesson's table and chart settings as its fields hold them now.
    chartSettings(): ChartSettings;
    // Puts the classes into the lesson's fields (its sliders follow).
    setClasses(start: string, width: string): void;
}

const noSetsYet = '「データを追加…」でデータファイルを選んでください';
const cannotLoad = (name: string, message: string) => `「${name}」を読み込めません: ${message}`;
const mostSets = 8;
// The core's colours of the compared sets, by their style.
const palette = ['#e69f00', '#56b4e9', '#009e73', '#f0e442', '#0072b2', '#d55e00', '#cc79a7', '#000000'];
const tooManySets = `比較できるデータは ${mostSets} 個までです。次のファイルは追加していません:`;
const setsWithSmallerData = (names: string) => `${names}には、階級の範囲よりも小さなデータがあります`;
const tooManyClassesForChart = '階級が多すぎるため，グラフは描けません。';

// As the program names a set after its file.
const setName = (fileName: string): string => {
    const base = fileName.split(/[\\/]/).pop() ?? fileName;
    return base.length > 4 && base.endsWith('.dat') ? base.slice(0, -4) : base;
};

// The core's error box text ends a Japanese message with a period; inside another message it has none.
const withoutBoxPeriod = (text: string): string =>
    text.length > 1 && text.endsWith('.') && text.charCodeAt(text.length - 2) > 0x7f ? text.slice(0, -1) : text;

// ---- Tables and canvases ----

// A chart drawn by the core at the desktop window's size, magnified to the width of its box (at most a
// quarter larger), sharp at the device's pixel ratio.
class ChartCanvas {
    // The drawing the canvas shows, for its copies and saves; null while it shows a request.
    shown: { core: KestrilaCore; kind: string; settings: ChartSettings } | null = null;
    readonly #listeners: (() => void)[] = [];

    constructor(readonly canvas: HTMLCanvasElement, readonly box: HTMLElement, readonly width: number,
                readonly height: number) {}

    onShownChange(listener: () => void): void {
        this.#listeners.push(listener);
    }

    #show(shown: ChartCanvas['shown']): void {
        this.shown = shown;
        for (const listener of this.#listeners)
            listener();
    }

    size(): { width: number; height: number; scale: number } {
        const room = Math.max(200, Math.floor(this.box.clientWidth) - 2);
        const zoom = Math.min(1.25, room / this.width);
        const ratio = window.devicePixelRatio || 1;
        const scale = zoom * ratio;
        this.canvas.width = Math.round(this.width * scale);
        this.canvas.height = Math.round(this.height * scale);
        this.canvas.style.width = `${this.canvas.width / ratio}px`;
        this.canvas.style.height = `${this.canvas.height / ratio}px`;
        this.canvas.dataset.width = String(this.width);
        this.canvas.dataset.height = String(this.height);
        this.canvas.dataset.scale = String(scale);
        return { width: this.width, height: this.height, scale };
    }

    context(): CanvasRenderingContext2D | null {
        return this.canvas.getContext('2d');
    }

    // A blank chart with a request in its middle, as the desktop's areas show one.
    request(text: string): void {
        const size = this.size();
        const context = this.context();
        if (context !== null) {
            context.setTransform(size.scale, 0, 0, size.scale, 0, 0);
            context.fillStyle = '#fff';
            context.fillRect(0, 0, size.width, size.height);
            context.strokeStyle = '#000';
            context.lineWidth = 1;
            context.strokeRect(0.5, 0.5, size.width - 1, size.height - 1);
            context.fillStyle = '#000';
            context.font = '12px sans-serif';
            context.textAlign = 'center';
            context.textBaseline = 'middle';
            context.fillText(text, size.width / 2, size.height / 2, size.width - 16);
            context.setTransform(1, 0, 0, 1, 0, 0);
        }
        this.canvas.setAttribute('aria-label', text);
        this.#show(null);
    }

    draw(core: KestrilaCore, kind: string, settings: ChartSettings): ReturnType<KestrilaCore['draw']> | null {
        const size = this.size();
        const context = this.context();
        const answer = context === null ? null : core.draw(context, kind, settings, size);
        this.#show(answer?.drawn ? { core, kind, settings } : null);
        return answer;
    }
}

// ---- Copy and save ----

function toolGroup(label: string, place: Element): HTMLElement {
    const group = document.createElement('div');
    group.className = 'export-tools';
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', label);
    place.after(group);
    return group;
}

function toolButton(group: HTMLElement, text: string): HTMLButtonElement {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = text;
    button.disabled = true;
    group.append(button);
    return button;
}

// A table's copy and CSV, after `place`; usable while the table shows rows.
function tableTools(table: HTMLTableElement, label: string, place: Element, name: () => string): void {
    const group = toolGroup(label, place);
    const copy = toolButton(group, 'クリップボードへコピー');
    const csv = toolButton(group, 'CSVで保存');
    exporter.onExport(copy, () => exporter.copyTable(table), exporter.copyFailed, showMessage);
    exporter.onExport(csv, () => exporter.saveTableCsv(table, name()), exporter.saveFailed, showMessage);
    const update = (): void => {
        const shows = !table.hidden && (table.tBodies[0]?.rows.length ?? 0) > 0;
        copy.disabled = !shows;
        csv.disabled = !shows;
    };
    new MutationObserver(update).observe(table, { attributes: true, attributeFilter: ['hidden'], childList: true, subtree: true });
    update();
}

// A chart's copy and its PNG and SVG, drawn again by the core as it was last drawn; usable while it shows one.
function chartTools(chart: ChartCanvas, label: string, name: () => string): void {
    const group = toolGroup(label, chart.canvas);
    const copy = toolButton(group, 'クリップボードへコピー');
    const png = toolButton(group, 'PNGで保存');
    const svg = toolButton(group, 'SVGで保存');
    const again: exporter.Chart = {
        canvas: chart.canvas,
        draw(target, size) {
            const shown = chart.shown;
            if (shown !== null)
                shown.core.draw(target, shown.kind, shown.settings, size);
        },
    };
    exporter.onExport(copy, () => exporter.copyChart(chart.canvas), exporter.copyFailed, showMessage);
    exporter.onExport(png, () => exporter.saveChartPng(again, name()), exporter.saveFailed, showMessage);
    exporter.onExport(svg, () => exporter.saveChartSvg(again, name()), exporter.saveFailed, showMessage);
    chart.onShownChange(() => {
        for (const button of [copy, png, svg])
            button.disabled = chart.shown === null;
    });
}

// Saved files are named after the lesson's data file and what they hold: heights_箱ひげ図.png.
const fileName = (what: string): string => `${exporter.baseName(workspace.data?.name, 'kestrila')}_${what}`;

// Redraws a view's charts when their box changes width (a turned tablet, a resized window); not while the
// view is hidden.
function redrawOnResize(box: HTMLElement, redraw: () => void): void {
    let last = 0;
    new ResizeObserver(() => {
        const width = Math.floor(box.clientWidth);
        if (width === last || width === 0)
            return;
        last = width;
        redraw();
    }).observe(box);
}

// ---- 詳しい度数分布表 ----

function startDetailed(host: AnalysisHost): void {
    const ui = {
        start: byId<HTMLInputElement>('detailed-start'),
        width: byId<HTMLInputElement>('detailed-width'),
        places: byId<HTMLInputElement>('detailed-places'),
        build: byId<HTMLButtonElement>('detailed-build'),
        empty: byId<HTMLElement>('detailed-empty'),
        table: byId<HTMLTableElement>('detailed-table'),
        lines: byId<HTMLElement>('detailed-lines'),
    };
    const chart = new ChartCanvas(byId('detailed-canvas'), byId('detailed-chart-box'), 432, 336);
    let built = false;
    tableTools(ui.table, '詳しい度数分布表のコピーと保存', ui.lines, () => fileName('詳しい度数分布表'));
    chartTools(chart, 'グラフのコピーと保存',
               () => fileName(chart.shown?.kind === 'cumulative' ? '累積相対度数の折れ線' : '相対度数の多角形'));

    const kind = (): string =>
        document.querySelector<HTMLInputElement>('input[name="detailed-kind"]:checked')?.value ?? 'relative-polygon';

    // As the spin field keeps it: a whole number of 1 to 4.
    const places = (): number => {
        const value = Math.trunc(Number(ui.places.value));
        const kept = Number.isFinite(value) && ui.places.value.trim() !== '' ? Math.max(1, Math.min(4, value)) : 2;
        ui.places.value = String(kept);
        return kept;
    };

    function clear(): void {
        built = false;
        ui.table.hidden = true;
        ui.lines.hidden = true;
        ui.lines.replaceChildren();
        ui.table.tBodies[0].replaceChildren();
        chart.request('');
        chart.canvas.setAttribute('aria-label', 'グラフ（まだ作成していません）');
    }

    // The chart read out as the desktop's: its kind, then each class with its relative or cumulative share.
    function describe(): string {
        const chosen = kind();
        const column = chosen === 'cumulative' ? 5 : 3;
        const rows = Array.from(ui.table.rows);
        const heading = rows[0]?.cells[column]?.textContent ?? '';
        let text = chosen === 'cumulative' ? '累積相対度数の折れ線' : '相対度数の多角形';
        for (const row of rows.slice(1, -1))
            text += `、階級 ${row.cells[0]?.textContent ?? ''}、${heading} ${row.cells[column]?.textContent ?? ''}`;
        return text;
    }

    function drawChart(): void {
        if (!built)
            return;
        // As the desktop's window: more classes than the chart has columns for leave it with the reason.
        const classes = ui.table.rows.length - 2;
        if (Math.trunc((chart.width * 65) / 100) < classes + 1) {
            chart.request(tooManyClassesForChart);
            return;
        }
        const answer = chart.draw(host.core, kind(), { ...host.chartSettings(), places: places() });
        if (answer?.drawn)
            chart.canvas.setAttribute('aria-label', describe());
        else
            chart.request('');
    }

    // Builds from the fields as the desktop's 作成 does: its warnings and errors in boxes.
    function build(): void {
        clear();
        if (workspace.data === null) {
            ui.empty.textContent = noDataYet;
            ui.empty.hidden = false;
            showMessage(noDataYet);
            return;
        }
        ui.empty.hidden = true;
        host.setClasses(ui.start.value, ui.width.value);
        const answer = host.core.detailedTable({ ...host.chartSettings(), places: places() });
        for (const warning of answer.warnings)
            showMessage(warning);
        if (answer.error !== undefined)
            showMessage(answer.error);
        if (!answer.built)
            return;
        const [heading, ...body] = answer.rows;
        fillTable(ui.table, heading ?? [], body);
        ui.table.hidden = false;
        ui.lines.replaceChildren(...(answer.lines ?? []).flatMap(([label, value]) => {
            const term = document.createElement('dt');
            term.textContent = label;
            const description = document.createElement('dd');
            description.textContent = value;
            return [term, description];
        }));
        ui.lines.hidden = ui.lines.childElementCount === 0;
        built = true;
        drawChart();
    }

    onViewShown('detailed', () => {
        // The lesson's classes as they stand now: its fields and sliders drive this view.
        const settings = host.chartSettings();
        ui.start.value = settings.start ?? '';
        ui.width.value = settings.width ?? '';
        build();
    });
    ui.build.addEventListener('click', build);
    for (const field of [ui.start, ui.width, ui.places])
        field.addEventListener('keydown', (e) => {
            if (e.key === 'Enter')
                build();
        });
    for (const radio of document.querySelectorAll<HTMLInputElement>('input[name="detailed-kind"]'))
        radio.addEventListener('change', drawChart);
    redrawOnResize(chart.box, drawChart);
    clear();
}

// ---- 箱ひげ図と四分位数 ----

function startQuartiles(host: AnalysisHost): void {
    const table = byId<HTMLTableElement>('quartiles-table');
    const outliers = byId<HTMLInputElement>('quartiles-outliers');
    const chart = new ChartCanvas(byId('quartiles-canvas'), byId('quartiles-chart-box'), 530, 544);
    let summary: SummaryAnswer | null = null;
    tableTools(table, '要約のコピーと保存', table, () => fileName('要約'));
    chartTools(chart, '箱ひげ図のコピーと保存', () => fileName('箱ひげ図'));

    function drawChart(): void {
        const data = workspace.data;
        if (data === null || summary === null || summary.error !== undefined) {
            chart.request(summary?.error ?? noDataYet);
            return;
        }
        const settings = host.chartSettings();
        const answer = chart.draw(host.core, 'boxplot-histogram', { ...settings, outliers: outliers.checked });
        if (!answer?.drawn) {
            chart.request(answer?.error ?? noDataYet);
            return;
        }
        chart.canvas.setAttribute('aria-label', answer.description ?? '');
    }

    function refresh(): void {
        const data = workspace.data;
        summary = data === null ? null : host.core.summary({ [data.name]: data.bytes });
        if (summary !== null && summary.error === undefined) {
            fillTable(table, summary.heading ?? [], summary.rows ?? []);
        } else {
            // The labels stay, so the view shows what it will tell once data is loaded.
            const labels = host.core.summary({ 'x.dat': '0\r\n' }).rows ?? [];
            fillTable(table, ['項目'], labels.map(([label]) => [label ?? '']));
        }
        drawChart();
    }

    onViewShown('quartiles', refresh);
    outliers.addEventListener('change', drawChart);
    redrawOnResize(chart.box, drawChart);
}

// ---- データの比較 ----

interface ComparedSet {
    file: string; // the file's name as chosen
    bytes: Uint8Array;
    name: string; // editable
    style: number; // its colour and line, kept while it stays
    minimum: number;
    minimumText: string; // as the summary shows it
}

function startComparison(host: AnalysisHost): { takeFiles(files: readonly File[]): boolean } {
    const ui = {
        files: byId<HTMLInputElement>('comparison-files'),
        outliers: byId<HTMLInputElement>('comparison-outliers'),
        sample: byId<HTMLSelectElement>('comparison-sample'),
        sampleButton: byId<HTMLButtonElement>('comparison-sample-button'),
        list: byId<HTMLOListElement>('comparison-sets'),
        start: byId<HTMLInputElement>('comparison-start'),
        width: byId<HTMLInputElement>('comparison-width'),
        table: byId<HTMLTableElement>('comparison-table'),
    };
    const box = byId<HTMLElement>('comparison-chart-box');
    const boxPlots = new ChartCanvas(byId('comparison-boxplots'), box, 706, 300);
    const polygons = new ChartCanvas(byId('comparison-polygons'), box, 706, 376);
    tableTools(ui.table, '要約のコピーと保存', ui.table.closest('.table-scroll') ?? ui.table, () => 'データの比較_要約');
    chartTools(boxPlots, '箱ひげ図のコピーと保存', () => 'データの比較_箱ひげ図');
    chartTools(polygons, '相対度数の折れ線のコピーと保存', () => 'データの比較_相対度数の折れ線');
    const sets: ComparedSet[] = [];
    let startTyped = false;
    let classError = '';

    // The sets as the core reads them: each named as the pupil named it, in a folder named by its style,
    // whose colour and line the core gives it.
    const files = (): Record<string, Uint8Array> =>
        Object.fromEntries(sets.map((set) => [`${set.style}/${set.name.replaceAll('/', '／')}.dat`, set.bytes]));

    const summaryRows = (): string[][] => {
        if (sets.length === 0)
            return [];
        const answer = host.core.summary(Object.fromEntries(sets.map((set, i) => [`${i + 1}.dat`, set.bytes])));
        return answer.rows ?? [];
    };

    function showSets(): void {
        ui.list.replaceChildren(...sets.map((set, i) => {
            const item = document.createElement('li');
            // The set's colour in the polygons, as their legend shows it.
            const swatch = document.createElement('span');
            swatch.className = 'comparison-swatch';
            swatch.style.background = palette[set.style] ?? '#000';
            swatch.setAttribute('aria-hidden', 'true');
            const name = document.createElement('input');
            name.type = 'text';
            name.value = set.name;
            name.setAttribute('aria-label', `名前 ${i + 1}`);
            name.addEventListener('input', () => {
                set.name = name.value;
                showSummary();
                redraw();
            });
            const file = document.createElement('span');
            file.className = 'comparison-file';
            file.textContent = set.file;
            const remove = document.createElement('button');
            remove.type = 'button';
            remove.textContent = '削除';
            remove.setAttribute('aria-label', `削除 ${i + 1}`);
            remove.addEventListener('click', () => removeSet(i));
            item.append(swatch, name, file, remove);
            return item;
        }));
        const full = sets.length >= mostSets;
        ui.files.disabled = full;
        ui.sampleButton.disabled = full;
    }

    function showSummary(): void {
        const rows = summaryRows();
        const labels = rows.length > 0 ? rows.map((row) => row[0] ?? '')
            : (host.core.summary({ 'x.dat': '0\r\n' }).rows ?? []).map((row) => row[0] ?? '');
        fillTable(ui.table, ['項目', ...sets.map((set) => set.name)],
                  labels.map((label, r) => [label, ...sets.map((_, c) => rows[r]?.[c + 1] ?? '')]));
    }

    function redraw(): void {
        if (sets.length === 0) {
            boxPlots.request(noSetsYet);
            polygons.request('');
            polygons.canvas.setAttribute('aria-label', '相対度数の折れ線');
            return;
        }
        const plotted = boxPlots.draw(host.core, 'comparison-boxplots', { files: files(), outliers: ui.outliers.checked });
        boxPlots.canvas.setAttribute('aria-label', plotted?.description ?? '');
        if (classError !== '') {
            polygons.request(classError);
            return;
        }
        const answer = polygons.draw(host.core, 'comparison-polygons', { files: files(), start: ui.start.value, width: ui.width.value });
        if (answer?.error !== undefined) {
            classError = withoutBoxPeriod(answer.error);
            polygons.request(classError);
            return;
        }
        polygons.canvas.setAttribute('aria-label', answer?.description ?? '');
    }

    // Checks the classes as the desktop's fields do: gives the reason there are none, or ''.
    function makeClasses(): string {
        classError = '';
        if (sets.length === 0)
            return '';
        const probe = document.createElement('canvas');
        const context = probe.getContext('2d');
        if (context === null)
            return '';
        const answer = host.core.draw(context, 'comparison-polygons', { files: files(), start: ui.start.value, width: ui.width.value },
                                      { width: 10, height: 10, scale: 1 });
        classError = answer.error === undefined ? '' : withoutBoxPeriod(answer.error);
        return classError;
    }

    // Sets with values below the start of the shared classes (their end reaches past the highest value of
    // all, so none lies beyond).
    function warnOfValuesOutside(): void {
        const start = Number(ui.start.value);
        if (!Number.isFinite(start))
            return;
        const smaller = sets.filter((set) => set.minimum < start).map((set) => `「${set.name}」`).join('');
        if (smaller !== '')
            showMessage(setsWithSmallerData(smaller));
    }

    function followDefaultStart(): void {
        if (startTyped || sets.length === 0)
            return;
        // The classes start at the smallest minimum, as a load starts them at its data's minimum.
        const lowest = sets.reduce((a, b) => (b.minimum < a.minimum ? b : a));
        ui.start.value = lowest.minimumText;
    }

    function update(): void {
        showSets();
        showSummary();
        redraw();
    }

    function add(chosen: { name: string; bytes: Uint8Array }[]): void {
        const failures: string[] = [];
        const refused: string[] = [];
        for (const { name, bytes } of chosen) {
            if (sets.length >= mostSets) {
                refused.push(name);
                continue;
            }
            // Read as the load reads a data file; a file that fails leaves the others.
            const key = name.replaceAll('/', '／');
            const answer = host.core.summary({ [key]: bytes });
            if (answer.error !== undefined || answer.rows === undefined) {
                // The load's own message: without the file's name the summary puts before it.
                const message = withoutBoxPeriod(answer.error ?? '');
                failures.push(cannotLoad(name, message.startsWith(`${key}: `) ? message.slice(key.length + 2) : message));
                continue;
            }
            const value = (label: string) => answer.rows?.find((row) => row[0] === label)?.[1] ?? '';
            // The first colour no other set shows.
            let style = 0;
            while (sets.some((set) => set.style === style))
                ++style;
            sets.push({ file: name, bytes, name: setName(name), style, minimum: Number(value('最小値')),
                        minimumText: value('最小値') });
        }
        if (sets.length > 0) {
            followDefaultStart();
            if (ui.width.value === '')
                ui.width.value = host.chartSettings().width ?? '';
        }
        const error = sets.length > 0 ? makeClasses() : '';
        update();
        if (error !== '')
            failures.push(error);
        if (failures.length > 0)
            showMessage(failures.join('\n'));
        if (refused.length > 0)
            showMessage(`${tooManySets}\n${refused.join('\n')}`);
        if (sets.length > 0 && error === '' && chosen.length > refused.length)
            warnOfValuesOutside();
    }

    function removeSet(index: number): void {
        sets.splice(index, 1);
        followDefaultStart();
        const error = makeClasses();
        update();
        // The focus stays in the list: on the next set's 削除, or on the add button when none is left.
        const buttons = ui.list.querySelectorAll<HTMLButtonElement>('button');
        (buttons[Math.min(index, buttons.length - 1)] ?? ui.files).focus();
        if (error !== '')
            showMessage(error);
    }

    const readFiles = async (chosen: readonly File[]) =>
        add(await Promise.all(chosen.map(async (f) => ({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) }))));

    ui.files.addEventListener('change', () => {
        const chosen = Array.from(ui.files.files ?? []);
        ui.files.value = '';
        if (chosen.length > 0)
            void readFiles(chosen);
    });
    for (const [file, title] of samples)
        ui.sample.add(new Option(title, file));
    ui.sampleButton.addEventListener('click', async () => {
        const file = ui.sample.value;
        const response = await fetch(`examples/${file}.dat`);
        if (response.ok)
            add([{ name: `${file}.dat`, bytes: new Uint8Array(await response.arrayBuffer()) }]);
    });
    ui.outliers.addEventListener('change', redraw);
    ui.start.addEventListener('input', () => {
        startTyped = ui.start.value !== '';
    });
    // A changed field redraws; its reason for no classes is said once, in a box.
    for (const field of [ui.start, ui.width])
        field.addEventListener('change', () => {
            const error = makeClasses();
            redraw();
            if (error !== '')
                showMessage(error);
            else
                warnOfValuesOutside();
        });
    onViewShown('comparison', () => {
        if (ui.width.value === '')
            ui.width.value = host.chartSettings().width ?? '';
        update();
    });
    redrawOnResize(box, redraw);
    update();

    return {
        // Files dropped on the page while the comparison is shown join it.
        takeFiles(dropped) {
            if (currentView() !== 'comparison')
                return false;
            void readFiles(dropped.filter((f) => !f.name.toLowerCase().endsWith('.prob')));
            return true;
        },
    };
}

// ---- ドットプロット ----

function startDotPlot(host: AnalysisHost): void {
    const marks = byId<HTMLElement>('dotplot-marks');
    const chart = new ChartCanvas(byId('dotplot-canvas'), byId('dotplot-chart-box'), 600, 280);
    chartTools(chart, 'ドットプロットのコピーと保存', () => fileName('ドットプロット'));
    // The marked values right under the chart, before its tools.
    chart.canvas.after(marks);

    // The marked values in the lesson's statistics' texts: 「平均値 155.2　中央値 155　最頻値 150、160」.
    function markedValues(): string {
        const rows = workspace.data?.statistics ?? [];
        const value = (label: string) => rows.find(([l]) => l === label)?.[1] ?? '';
        const modes = rows.filter(([label]) => label.startsWith('最頻値')).map(([, v]) => v);
        return `平均値 ${value('平均値')}　中央値 ${value('中央値')}　最頻値 ${modes.length > 0 ? modes.join('、') : 'なし'}`;
    }

    function draw(): void {
        if (workspace.data === null) {
            chart.request(noDataYet);
            marks.textContent = '';
            marks.hidden = true;
            return;
        }
        const answer = chart.draw(host.core, 'dotplot', { xunit: host.chartSettings().xunit });
        if (!answer?.drawn) {
            chart.request(answer?.error ?? noDataYet);
            marks.hidden = true;
            return;
        }
        chart.canvas.setAttribute('aria-label', answer.description ?? '');
        marks.textContent = markedValues();
        marks.hidden = false;
    }

    onViewShown('dotplot', draw);
    redrawOnResize(chart.box, draw);
}

// ---- 分散と標準偏差 ----

function startDeviation(host: AnalysisHost): void {
    const ui = {
        empty: byId<HTMLElement>('deviation-empty'),
        status: byId<HTMLElement>('deviation-status'),
        table: byId<HTMLTableElement>('deviation-table'),
        spread: byId<HTMLElement>('deviation-spread'),
        variance: byId<HTMLElement>('deviation-variance'),
        deviation: byId<HTMLElement>('deviation-sd'),
    };
    tableTools(ui.table, '分散と標準偏差のコピーと保存', byId('deviation-scroll'), () => fileName('分散と標準偏差'));

    function show(answer: DeviationAnswer | null): void {
        const shown = answer !== null && answer.error === undefined;
        ui.empty.textContent = answer === null ? noDataYet : answer.error ?? '';
        ui.empty.hidden = shown;
        ui.table.hidden = !shown;
        ui.spread.hidden = !shown;
        ui.status.textContent = shown ? answer.message ?? '' : '';
        ui.status.hidden = ui.status.textContent === '';
        if (!shown) {
            ui.table.tBodies[0].replaceChildren();
            return;
        }
        fillTable(ui.table, ['番号', ...(answer.heading ?? [])], answer.rows ?? []);
        ui.variance.textContent = `分散 s² = ${answer.variance ?? ''}`;
        ui.deviation.textContent = `標準偏差 s = ${answer.standardDeviation ?? ''}`;
    }

    onViewShown('deviation', () => show(workspace.data === null ? null : host.core.deviationTable()));
}

// ---- 散布図と相関係数 ----

const noPairsYet = '2列のデータファイルを選んでください';
const tooManyPairFiles = 'ファイルは、2列のデータなら 1 つ、1列ずつのデータなら 2 つ選んでください';
const sameFileTwice = 'x と y には別々のファイルを選んでください';

function startScatter(host: AnalysisHost): void {
    const ui = {
        file: byId<HTMLInputElement>('scatter-file'),
        fileName: byId<HTMLElement>('scatter-file-name'),
        x: byId<HTMLSelectElement>('scatter-x'),
        y: byId<HTMLSelectElement>('scatter-y'),
        status: byId<HTMLElement>('scatter-status'),
        table: byId<HTMLTableElement>('scatter-table'),
        reading: byId<HTMLElement>('scatter-reading'),
        thresholds: byId<HTMLElement>('scatter-thresholds'),
    };
    const chart = new ChartCanvas(byId('scatter-canvas'), byId('scatter-chart-box'), 600, 420);
    // One file of pairs, or two data files paired line by line.
    let chosen: { name: string; bytes: Uint8Array }[] = [];
    const saveName = (what: string): string => `${exporter.baseName(chosen[0]?.name, 'kestrila')}_${what}`;
    tableTools(ui.table, '相関係数のコピーと保存', byId('scatter-scroll'), () => saveName('相関係数'));
    chartTools(chart, '散布図のコピーと保存', () => saveName('散布図'));

    // The choices are numbers from 1, so that two columns of one name stay apart: a column of the file of
    // pairs, or which of the two data files gives x and which y.
    const index = (select: HTMLSelectElement): number => Number(select.value) - 1;
    const fileKey = (file: { name: string }): string => file.name.replaceAll('/', '／');
    const files = (): Record<string, Uint8Array> => {
        const [x, y] = chosen.length === 2 ? [chosen[index(ui.x)], chosen[index(ui.y)]] : [chosen[0], undefined];
        return Object.fromEntries([x, y].filter((f) => f !== undefined).map((f) => [fileKey(f), f.bytes]));
    };
    const settings = (): { xcolumn?: string; ycolumn?: string } =>
        chosen.length === 1 ? { xcolumn: ui.x.value, ycolumn: ui.y.value } : {};

    function offerColumns(names: readonly string[]): void {
        for (const [select, first] of [[ui.x, 0], [ui.y, 1]] as const) {
            select.replaceChildren(...names.map((name, i) => new Option(name, String(i + 1), false, i === first)));
            select.disabled = names.length < 2;
        }
    }

    function showMessage(text: string): void {
        ui.status.textContent = text;
        ui.table.hidden = true;
        ui.reading.hidden = true;
        ui.table.tBodies[0].replaceChildren();
    }

    function show(): void {
        if (chosen.length === 0) {
            chart.request(noPairsYet);
            return;
        }
        if (chosen.length > 2) {
            showMessage(tooManyPairFiles);
            chart.request(tooManyPairFiles);
            return;
        }
        if (chosen.length === 2 && index(ui.x) === index(ui.y)) {
            showMessage(sameFileTwice);
            chart.request(sameFileTwice);
            return;
        }
        const answer: CorrelationAnswer = host.core.correlation(files(), settings());
        ui.thresholds.textContent = answer.thresholds ?? '';
        if (answer.error !== undefined) {
            showMessage(answer.error);
        } else {
            ui.status.textContent = '';
            ui.table.hidden = false;
            ui.reading.hidden = false;
            fillTable(ui.table, [], answer.rows ?? []);
            ui.reading.textContent = `相関係数 r = ${answer.coefficient ?? ''}（${answer.reading ?? ''}）`;
        }
        // The points also when r is undefined: they show why.
        const drawn = chart.draw(host.core, 'scatter', { files: files(), ...settings() });
        if (!drawn?.drawn)
            chart.request(drawn?.error ?? noPairsYet);
        else
            chart.canvas.setAttribute('aria-label', drawn.description ?? '');
    }

    async function take(picked: readonly File[]): Promise<void> {
        chosen = await Promise.all(picked.map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })));
        ui.fileName.textContent = chosen.map((file) => file.name).join('、');
        // The first two columns (or the files in their order) until the pupil chooses others.
        ui.x.replaceChildren();
        ui.y.replaceChildren();
        if (chosen.length === 1)
            offerColumns(host.core.correlation(files(), {}).columns ?? []);
        else if (chosen.length === 2)
            offerColumns(chosen.map((file) => file.name));
        else
            offerColumns([]);
        show();
    }

    ui.file.addEventListener('change', () => {
        const picked = [...(ui.file.files ?? [])];
        ui.file.value = '';
        if (picked.length > 0)
            void take(picked);
    });
    ui.x.addEventListener('change', show);
    ui.y.addEventListener('change', show);
    onViewShown('scatter', show);
    redrawOnResize(chart.box, show);
}

// Starts the views; gives what the page's drop handling asks of them.
export function startAnalysis(host: AnalysisHost): { takeFiles(files: readonly File[]): boolean } {
    startDetailed(host);
    startQuartiles(host);
    startDotPlot(host);
    startDeviation(host);
    startScatter(host);
    return startComparison(host);
}
