// The lesson: load numbers, read the representative values, choose the classes, build the table and draw
// the chart, all computed by the desktop's core in WebAssembly. The texts are the desktop's.
import { decimalPlaces, formatScaled, parseScaled } from '../decimal';
import { byId, fillTable, takePlainDigits } from '../dom';
import * as exporter from '../export';
import type { ChartSettings, KestrilaCore, TableSettings } from '../kestrila-core.mjs';
import { divertMessages, showMessage } from '../messages';
import { samples } from '../samples';
import { type DataTable, isTableName, type LoadedData, numberKind, problemName, workspace } from '../workspace';

// What the other views use of the lesson: its load, and its classes and options as its fields hold them.
export interface Lesson {
    // A data file and its problem file, loaded as a chosen pair loads; a table's column by its name (else its
    // first number column).
    loadBytes(name: string, bytes: Uint8Array, problemBytes: Uint8Array | null, column?: string): void;
    // The data file among chosen or dropped files, with its problem file when that is among them too.
    loadFiles(files: readonly File[]): Promise<void>;
    // The table and chart settings as the fields hold them now.
    chartSettings(): ChartSettings;
    // Puts the classes into the fields (the sliders follow).
    setClasses(start: string, width: string): void;
}

// What the loaded data gives the sliders: the minimum and the spread in whole steps of its decimals.
interface Scale {
    places: number;
    minimum: bigint;
    spread: bigint; // maximum − minimum, at least one step
}

function scaleOf(data: LoadedData): Scale {
    const places = decimalPlaces(data.texts);
    const minimum = parseScaled(data.statistics[0]?.[1] ?? '', places);
    const maximum = parseScaled(data.statistics[1]?.[1] ?? '', places);
    if (minimum === null || maximum === null)
        return { places, minimum: 0n, spread: 0n };
    const spread = maximum.units - minimum.units;
    return { places, minimum: minimum.units, spread: spread > 0n ? spread : 10n };
}

// A column in the choice of the column to analyse: its name and how many values it has.
const columnTitle = (name: string, values: string): string => `${name}（${values}）`;
const headerRowsWanted = '見出しの行数は 0 から 1000 までの整数で入力してください';

interface OptionTexts {
    yStep: string;
    xUnit: string;
    yUnit: string;
    xMax: string;
    title: boolean;
}

export function startLesson(core: KestrilaCore): Lesson {
    const ui = {
        fileInput: byId<HTMLInputElement>('file-input'),
        sampleSelect: byId<HTMLSelectElement>('sample-select'),
        sampleButton: byId<HTMLButtonElement>('sample-button'),
        pasteArea: byId<HTMLTextAreaElement>('paste-area'),
        pasteButton: byId<HTMLButtonElement>('paste-button'),
        fileName: byId<HTMLElement>('file-name'),
        dataList: byId<HTMLTextAreaElement>('data-list'),
        dataCount: byId<HTMLOutputElement>('data-count'),
        columnRow: byId<HTMLElement>('column-row'),
        column: byId<HTMLSelectElement>('column-select'),
        headerRowsRow: byId<HTMLElement>('header-rows-row'),
        headerRows: byId<HTMLInputElement>('header-rows'),
        missingRow: byId<HTMLElement>('missing-row'),
        missing: byId<HTMLOutputElement>('missing-count'),
        statisticsButton: byId<HTMLButtonElement>('statistics-button'),
        statisticsTable: byId<HTMLTableElement>('statistics-table'),
        problem: byId<HTMLTextAreaElement>('problem-text'),
        start: byId<HTMLInputElement>('class-start'),
        width: byId<HTMLInputElement>('class-width'),
        startSlider: byId<HTMLInputElement>('class-start-slider'),
        widthSlider: byId<HTMLInputElement>('class-width-slider'),
        relative: byId<HTMLInputElement>('relative-check'),
        tableButton: byId<HTMLButtonElement>('table-button'),
        sliderStatus: byId<HTMLElement>('slider-status'),
        table: byId<HTMLTableElement>('frequency-table'),
        markers: byId<HTMLInputElement>('markers-check'),
        chartButton: byId<HTMLButtonElement>('chart-button'),
        optionsButton: byId<HTMLButtonElement>('options-button'),
        chartBox: byId<HTMLElement>('chart-box'),
        canvas: byId<HTMLCanvasElement>('chart-canvas'),
        tableCopy: byId<HTMLButtonElement>('table-copy-button'),
        tableCsv: byId<HTMLButtonElement>('table-csv-button'),
        chartCopy: byId<HTMLButtonElement>('chart-copy-button'),
        chartPng: byId<HTMLButtonElement>('chart-png-button'),
        chartSvg: byId<HTMLButtonElement>('chart-svg-button'),
        optionsDialog: byId<HTMLDialogElement>('options-dialog'),
        yStep: byId<HTMLInputElement>('option-ystep'),
        xUnit: byId<HTMLInputElement>('option-xunit'),
        yUnit: byId<HTMLInputElement>('option-yunit'),
        xMax: byId<HTMLInputElement>('option-xmax'),
        title: byId<HTMLInputElement>('option-title'),
    };

    let scale: Scale | null = null; // null while no data is loaded
    let tableShown = false;
    let chartShown = false;
    let dataName: string | null = null; // the loaded file's name, which saved files take, also when it failed
    // The chart as last drawn: the saved files show what the canvas shows, whatever the fields say since.
    let shownChart: { kind: string; settings: ChartSettings } | null = null;

    // ---- Loading ----

    // The last table read, also when its column failed: another column of it can still be chosen.
    let lastTable: { name: string; bytes: Uint8Array; headerRows?: number } | null = null;

    function loadBytes(name: string, bytes: Uint8Array, problemBytes: Uint8Array | null, column?: string,
                       headerRows?: number): void {
        // A new load starts a new lesson: the table, the chart and the representative values go.
        tableShown = false;
        chartShown = false;
        ui.statisticsTable.hidden = true;
        clearTable();
        clearChart();
        ui.fileName.textContent = `ファイル名: ${name}`;
        dataName = name;
        const answer = core.load(name, bytes, problemBytes, { column, headerRows });
        // A table's columns, listed by the core as `kestrila columns` lists them. A table that cannot be read
        // with the heading rows given stays at hand, so that another number can be tried.
        let table: DataTable | null = null;
        lastTable = isTableName(name) ? { name, bytes, headerRows } : null;
        if (isTableName(name)) {
            const listed = core.columns();
            if (listed.columns !== undefined)
                table = { name, columns: listed.columns, headerRows: listed.headerRows ?? 0 };
        }
        ui.headerRowsRow.hidden = lastTable === null;
        if (table !== null)
            ui.headerRows.value = String(table.headerRows);
        const chosen = answer.column ?? column ?? null;
        offerColumns(table, chosen);
        if (answer.problem !== undefined)
            ui.problem.value = answer.problem;
        ui.dataList.value = answer.lines.join('\n');
        ui.missing.value = answer.missing ?? '';
        ui.missingRow.hidden = answer.missing === undefined;
        if (answer.error !== undefined) {
            ui.dataCount.value = '';
            workspace.loaded(null, answer.problem, table, chosen);
            showMessage(answer.error);
            return;
        }
        ui.dataCount.value = answer.count ?? '';
        ui.start.value = answer.classStart ?? '';
        workspace.loaded({ name, bytes, texts: answer.lines, statistics: answer.statistics ?? [], missing: answer.missing },
                         answer.problem, table, chosen);
    }

    // The choice of the column to analyse: the table's number columns, shown when it has more than one column.
    function offerColumns(table: DataTable | null, chosen: string | null): void {
        const numbers = table?.columns.filter((c) => c.kind === numberKind) ?? [];
        ui.column.replaceChildren(...numbers.map((c) => new Option(columnTitle(c.name, c.values), c.name, false, c.name === chosen)));
        ui.columnRow.hidden = table === null || table.columns.length < 2;
    }

    // Another column is a new load of the same table: what was shown is shown again from the new column.
    ui.column.addEventListener('change', () => {
        if (lastTable === null)
            return;
        const [statistics, table, chart] = [!ui.statisticsTable.hidden, tableShown, chartShown];
        loadBytes(lastTable.name, lastTable.bytes, null, ui.column.value, lastTable.headerRows);
        if (workspace.data === null)
            return;
        ui.statisticsTable.hidden = !statistics;
        if (chart)
            chartShown = drawChart();
        else if (table)
            tableShown = buildTable();
    });

    // Heading rows typed: the table is read again with them, from its first number column (the columns
    // themselves may change).
    ui.headerRows.addEventListener('change', () => {
        if (lastTable === null)
            return;
        const typed = ui.headerRows.value.trim();
        if (!/^[0-9]{1,4}$/.test(typed) || Number(typed) > 1000) {
            showMessage(headerRowsWanted);
            ui.headerRows.value = workspace.table !== null ? String(workspace.table.headerRows) : '';
            return;
        }
        loadBytes(lastTable.name, lastTable.bytes, null, undefined, Number(typed));
    });

    async function loadFiles(files: readonly File[]): Promise<void> {
        const data = files.find((f) => !f.name.toLowerCase().endsWith('.prob'));
        if (data === undefined) {
            showMessage('データファイル（.dat、.csv など）を選んでください。');
            return;
        }
        const problem = files.find((f) => f !== data && f.name === problemName(data.name));
        const [bytes, problemBytes] = await Promise.all([
            data.arrayBuffer().then((b) => new Uint8Array(b)),
            problem ? problem.arrayBuffer().then((b) => new Uint8Array(b)) : Promise.resolve(null),
        ]);
        loadBytes(data.name, bytes, problemBytes);
    }

    // The representative values and the sliders' range follow each load, the failed ones too.
    workspace.onDataLoaded(() => {
        const data = workspace.data;
        scale = data === null ? null : scaleOf(data);
        fillStatistics(data?.statistics ?? []);
        updateSliders();
    });

    ui.fileInput.addEventListener('change', () => {
        const files = Array.from(ui.fileInput.files ?? []);
        // Choosing the same file again must load it again.
        ui.fileInput.value = '';
        if (files.length > 0)
            void loadFiles(files);
    });

    for (const [file, title] of samples)
        ui.sampleSelect.add(new Option(title, file));

    ui.sampleButton.addEventListener('click', async () => {
        const file = ui.sampleSelect.value;
        const fetchBytes = async (path: string): Promise<Uint8Array | null> => {
            const response = await fetch(path);
            return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
        };
        const [bytes, problemBytes] = await Promise.all([
            fetchBytes(`examples/${file}`), fetchBytes(`examples/${problemName(file)}`)]);
        if (bytes !== null)
            loadBytes(file, bytes, problemBytes);
    });

    ui.pasteButton.addEventListener('click', () => {
        const text = ui.pasteArea.value.replace(/\r\n?/g, '\n').replace(/\n+$/, '');
        const fileText = text.split('\n').join('\r\n') + '\r\n';
        // Several columns copied from a spreadsheet come tab-separated: a table, read as the core reads a .tsv.
        if (text.includes('\t')) {
            loadBytes('貼り付けたデータ.tsv', new TextEncoder().encode(fileText), null);
            return;
        }
        // One column: one value per line, as a data file holds it.
        const bytes = core.utf8ToCp932(fileText) ?? new TextEncoder().encode(fileText);
        loadBytes('貼り付けたデータ.dat', bytes, null);
    });

    // ---- Representative values ----

    function fillStatistics(rows: readonly [string, string][]): void {
        const body = ui.statisticsTable.tBodies[0];
        body.replaceChildren(...rows.map(([label, value]) => {
            const row = document.createElement('tr');
            const head = document.createElement('th');
            head.scope = 'row';
            head.textContent = label;
            const cell = document.createElement('td');
            cell.textContent = value;
            row.append(head, cell);
            return row;
        }));
    }

    ui.statisticsButton.addEventListener('click', () => {
        ui.statisticsTable.hidden = false;
    });

    // ---- The frequency table ----

    function tableSettings(): TableSettings {
        return {
            start: ui.start.value,
            width: ui.width.value,
            relative: ui.relative.checked,
            xmax: ui.xMax.value,
            xunit: ui.xUnit.value,
            yunit: ui.yUnit.value,
        };
    }

    function chartSettings(): ChartSettings {
        return {
            ...tableSettings(),
            ystep: Math.max(0, Math.min(20, Math.trunc(Number(ui.yStep.value) || 0))),
            title: ui.title.checked,
            markers: ui.markers.checked,
        };
    }

    function clearTable(): void {
        ui.table.tHead?.replaceChildren();
        ui.table.tBodies[0].replaceChildren();
        ui.table.hidden = true;
        ui.tableCopy.disabled = ui.tableCsv.disabled = true;
    }

    function showTable(rows: string[][]): void {
        const [heading, ...body] = rows;
        fillTable(ui.table, heading ?? [], body);
        ui.table.hidden = false;
        ui.tableCopy.disabled = ui.tableCsv.disabled = false;
    }

    // Builds the table from the fields; gives whether it was built.
    function buildTable(): boolean {
        const answer = core.frequencyTable(tableSettings());
        if (answer.built)
            showTable(answer.rows);
        for (const warning of answer.warnings)
            showMessage(warning);
        if (answer.error !== undefined) {
            showMessage(answer.error);
            return false;
        }
        return answer.built;
    }

    ui.tableButton.addEventListener('click', () => {
        tableShown = buildTable();
    });

    // ---- The chart ----

    const chartKind = (): string =>
        document.querySelector<HTMLInputElement>('input[name="chart-kind"]:checked')?.value ?? 'histogram';

    // The chart area: the width of its box, at most 640 page pixels, in the desktop's proportions. The core
    // draws at a logical size of at least the desktop's 289 × 225 and the canvas magnifies it, so that its
    // labels grow with the chart instead of staying small on a large one.
    function chartSize(): { width: number; height: number; zoom: number } {
        const shown = Math.max(200, Math.min(640, Math.floor(ui.chartBox.clientWidth) - 2)); // its border outside
        const width = Math.max(289, Math.round(shown / 1.4));
        return { width, height: Math.round((width * 225) / 289), zoom: shown / width };
    }

    // Sizes the canvas for the chart; gives the logical size the core draws at and its scale to device pixels.
    // The canvas tells them in its data attributes (data-width, data-height, data-scale).
    function sizeCanvas(): { width: number; height: number; scale: number } {
        const { width, height, zoom } = chartSize();
        const scale = zoom * (window.devicePixelRatio || 1);
        ui.canvas.width = Math.round(width * scale);
        ui.canvas.height = Math.round(height * scale);
        ui.canvas.style.width = `${ui.canvas.width / (window.devicePixelRatio || 1)}px`;
        ui.canvas.style.height = `${ui.canvas.height / (window.devicePixelRatio || 1)}px`;
        ui.canvas.dataset.width = String(width);
        ui.canvas.dataset.height = String(height);
        ui.canvas.dataset.scale = String(scale);
        return { width, height, scale };
    }

    function clearChart(): void {
        sizeCanvas();
        const context = ui.canvas.getContext('2d');
        if (context !== null) {
            context.fillStyle = '#fff';
            context.fillRect(0, 0, ui.canvas.width, ui.canvas.height);
        }
        ui.canvas.setAttribute('aria-label', 'グラフ（まだ作成していません）');
        shownChart = null;
        ui.chartCopy.disabled = ui.chartPng.disabled = ui.chartSvg.disabled = true;
    }

    // What the chart shows, in words: the kind, each class with its frequency, the marked mean and median.
    function describeChart(kind: string): string {
        let text = kind === 'polygon' ? '度数多角形' : 'ヒストグラム';
        for (const row of Array.from(ui.table.tBodies[0].rows)) {
            const label = row.cells[0]?.textContent ?? '';
            if (label === '合計')
                continue;
            text += `、階級 ${label} 度数 ${row.cells[1]?.textContent ?? ''}`;
        }
        const statistics = workspace.data?.statistics;
        if (ui.markers.checked && statistics !== undefined) {
            const value = (name: string) => statistics.find(([label]) => label === name)?.[1] ?? '';
            text += `、平均値 ${value('平均値')}、中央値 ${value('中央値')}`;
        }
        return text;
    }

    // Draws the chart (building the table as the desktop's chart command does); gives whether it was drawn.
    // A redraw the page makes by itself (a new size) says nothing: its messages were said when it was made.
    function drawChart(speak = true): boolean {
        const size = sizeCanvas();
        const context = ui.canvas.getContext('2d');
        if (context === null)
            return false;
        const kind = chartKind();
        const settings = chartSettings();
        const answer = core.draw(context, kind, settings, size);
        if (speak) {
            for (const warning of answer.warnings)
                showMessage(warning);
            if (answer.error !== undefined)
                showMessage(answer.error);
        }
        if (!answer.drawn)
            return false;
        if (answer.rows !== undefined)
            showTable(answer.rows);
        tableShown = true;
        ui.canvas.setAttribute('aria-label', describeChart(kind));
        shownChart = { kind, settings };
        ui.chartCopy.disabled = ui.chartPng.disabled = ui.chartSvg.disabled = false;
        return true;
    }

    // ---- Copy and export ----

    const lessonChart: exporter.Chart = {
        canvas: ui.canvas,
        draw: (target, size) => {
            if (shownChart !== null)
                core.draw(target, shownChart.kind, shownChart.settings, size);
        },
    };
    // Without a data file's name, the desktop's name for a saved chart: its kind.
    const chartName = (): string =>
        exporter.baseName(dataName, shownChart?.kind === 'polygon' ? '度数多角形' : 'ヒストグラム');

    exporter.onExport(ui.tableCopy, () => exporter.copyTable(ui.table), exporter.copyFailed, showMessage);
    exporter.onExport(ui.tableCsv, () => exporter.saveTableCsv(ui.table, exporter.baseName(dataName)),
        exporter.saveFailed, showMessage);
    exporter.onExport(ui.chartCopy, () => exporter.copyChart(ui.canvas), exporter.copyFailed, showMessage);
    exporter.onExport(ui.chartPng, () => exporter.saveChartPng(lessonChart, chartName()), exporter.saveFailed, showMessage);
    exporter.onExport(ui.chartSvg, () => exporter.saveChartSvg(lessonChart, chartName()), exporter.saveFailed, showMessage);

    ui.chartButton.addEventListener('click', () => {
        chartShown = drawChart();
    });

    // A wider or narrower page redraws the chart at its new size.
    let lastChartWidth = 0;
    new ResizeObserver(() => {
        const width = Math.floor(ui.chartBox.clientWidth);
        if (width === lastChartWidth)
            return;
        lastChartWidth = width;
        if (chartShown)
            drawChart(false);
        else
            clearChart();
    }).observe(ui.chartBox);

    // ---- The class sliders: the classes follow the finger ----

    // Slider positions are whole steps: the start from minimum − spread to the minimum, the width from one
    // step to the spread.
    function updateSliders(): void {
        const usable = scale !== null && scale.spread > 0n;
        ui.startSlider.disabled = !usable;
        ui.widthSlider.disabled = !usable;
        if (!usable || scale === null)
            return;
        ui.startSlider.min = '0';
        ui.startSlider.max = scale.spread.toString();
        ui.widthSlider.min = '1';
        ui.widthSlider.max = scale.spread.toString();
        followField(ui.start);
        followField(ui.width);
    }

    const startOf = (position: bigint, data: Scale): bigint => data.minimum - data.spread + position;

    // Puts a slider where its field's text says, when the text is a value of the slider's range.
    function followField(field: HTMLInputElement): void {
        if (scale === null)
            return;
        const slider = field === ui.start ? ui.startSlider : ui.widthSlider;
        const value = parseScaled(field.value, scale.places);
        if (value === null)
            return;
        const position = field === ui.start ? value.units - (scale.minimum - scale.spread) : value.units;
        const low = BigInt(slider.min || '0');
        const high = BigInt(slider.max || '0');
        slider.value = (position < low ? low : position > high ? high : position).toString();
        slider.setAttribute('aria-valuetext', field.value);
    }

    let redrawRequested = false;

    // Coalesces the rebuilds of a fast drag into one per frame.
    function requestRedraw(): void {
        if (redrawRequested)
            return;
        redrawRequested = true;
        requestAnimationFrame(() => {
            redrawRequested = false;
            ui.sliderStatus.textContent = '';
            if (chartShown)
                drawChart();
            else if (tableShown)
                buildTable();
        });
    }

    function onSlider(slider: HTMLInputElement, field: HTMLInputElement): void {
        if (scale === null)
            return;
        const position = BigInt(slider.value);
        field.value = formatScaled(slider === ui.startSlider ? startOf(position, scale) : position, scale.places);
        slider.setAttribute('aria-valuetext', field.value);
        if (tableShown || chartShown) {
            // A message of the rebuild goes to the status line, not to a box that would stop the finger.
            divertMessages((text) => {
                ui.sliderStatus.textContent = text;
            });
            requestRedraw();
            requestAnimationFrame(() => divertMessages(null));
        }
    }

    for (const field of [ui.start, ui.width, ui.xMax])
        takePlainDigits(field);

    for (const [slider, field] of [[ui.startSlider, ui.start], [ui.widthSlider, ui.width]] as const) {
        slider.addEventListener('input', () => onSlider(slider, field));
        field.addEventListener('input', () => followField(field));
    }

    function setClasses(start: string, width: string): void {
        ui.start.value = start;
        ui.width.value = width;
        followField(ui.start);
        followField(ui.width);
    }

    // ---- Options ----

    let optionsBefore: OptionTexts | null = null;

    const optionTexts = (): OptionTexts => ({
        yStep: ui.yStep.value, xUnit: ui.xUnit.value, yUnit: ui.yUnit.value, xMax: ui.xMax.value,
        title: ui.title.checked,
    });

    function restoreOptions(texts: OptionTexts): void {
        ui.yStep.value = texts.yStep;
        ui.xUnit.value = texts.xUnit;
        ui.yUnit.value = texts.yUnit;
        ui.xMax.value = texts.xMax;
        ui.title.checked = texts.title;
    }

    ui.optionsButton.addEventListener('click', () => {
        optionsBefore = optionTexts();
        ui.optionsDialog.showModal();
        ui.yStep.select();
    });

    ui.optionsDialog.addEventListener('close', () => {
        if (ui.optionsDialog.returnValue !== 'ok' && optionsBefore !== null) {
            restoreOptions(optionsBefore);
        } else {
            // As the spin field does: a step outside 0 to 20 goes to the nearer bound.
            const step = Math.trunc(Number(ui.yStep.value));
            ui.yStep.value = String(Number.isFinite(step) ? Math.max(0, Math.min(20, step)) : 5);
            if (chartShown)
                drawChart();
        }
        optionsBefore = null;
        ui.optionsDialog.returnValue = '';
        ui.optionsButton.focus();
    });

    clearChart();
    return { loadBytes, loadFiles, chartSettings, setClasses };
}
