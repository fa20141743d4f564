// データの比較: up to eight data sets side by side, their summaries, box plots and relative frequency
// polygons over shared classes; the sets are data files, or the groups of a loaded table's rows.
import { ChartCanvas, redrawOnResize } from '../chart-canvas';
import { byId, fillTable } from '../dom';
import type { KestrilaCore } from '../kestrila-core.mjs';
import { showMessage } from '../messages';
import { currentView, onViewShown } from '../navigation';
import { samples } from '../samples';
import { chartTools, tableTools } from '../tools';
import { isTableName, numberKind, workspace } from '../workspace';
import type { Lesson } from './lesson';

const noSetsYet = '「データを追加…」でデータファイルを選んでください';
const cannotLoad = (name: string, message: string) => `「${name}」を読み込めません: ${message}`;
const mostSets = 8;
// The core's colours of the compared sets, by their style.
const palette = ['#e69f00', '#56b4e9', '#009e73', '#f0e442', '#0072b2', '#d55e00', '#cc79a7', '#000000'];
const tooManySets = `比較できるデータは ${mostSets} 個までです。次のファイルは追加していません:`;
const setsWithSmallerData = (names: string) => `${names}には、階級の範囲よりも小さなデータがあります`;
const tooManyGroups = (count: number) =>
    `グループが ${count} 個あります。比べられるのは ${mostSets} 個までなので、表の上から順に現れる ${mostSets} 個を比べています。`
    + `ほかのグループを比べるには、グループの少ない列を「グループに分ける列」で選ぶか、比べたいグループだけの表を読み込んでください。`;
const noAddWhileGrouped = 'グループで比べている間はデータを追加できません。「グループに分ける列」を「なし」にしてください。';
const tableHint = '表のファイルは「データの読み込み」で読み込み、「グループに分ける列」で組や性別などのグループに分けて比べられます。';
const noGroups = 'なし';

// As the program names a set after its file.
const setName = (fileName: string): string => {
    const base = fileName.split(/[\\/]/).pop() ?? fileName;
    return base.length > 4 && base.endsWith('.dat') ? base.slice(0, -4) : base;
};

// The core's error box text ends a Japanese message with a period; inside another message it has none.
const withoutBoxPeriod = (text: string): string =>
    text.length > 1 && text.endsWith('.') && text.charCodeAt(text.length - 2) > 0x7f ? text.slice(0, -1) : text;

// What the page's drop asks of the comparison.
export interface Comparison {
    // Takes dropped files while the comparison is shown; gives whether it took them.
    takeFiles(files: readonly File[]): boolean;
}

interface ComparedSet {
    file: string; // the file's name as chosen (a table's, for its groups)
    bytes: Uint8Array;
    name: string; // editable
    style: number; // its colour and line, kept while it stays
    minimum: number;
    minimumText: string; // as the summary shows it
}

export function startComparison(core: KestrilaCore, lesson: Lesson): Comparison {
    const ui = {
        files: byId<HTMLInputElement>('comparison-files'),
        outliers: byId<HTMLInputElement>('comparison-outliers'),
        sample: byId<HTMLSelectElement>('comparison-sample'),
        sampleButton: byId<HTMLButtonElement>('comparison-sample-button'),
        list: byId<HTMLOListElement>('comparison-sets'),
        start: byId<HTMLInputElement>('comparison-start'),
        width: byId<HTMLInputElement>('comparison-width'),
        table: byId<HTMLTableElement>('comparison-table'),
        groups: byId<HTMLElement>('comparison-groups'),
        by: byId<HTMLSelectElement>('comparison-by'),
        column: byId<HTMLSelectElement>('comparison-column'),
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
    // The loaded table's groups the sets are, while they are: the table, the column that splits its rows and
    // the column compared.
    let grouped: { name: string; bytes: Uint8Array; by: string; column: string; headerRows?: number } | null = null;

    // The sets as the core reads them: each named as the pupil named it, in a folder named by its style,
    // whose colour and line the core gives it; or the table, whose groups the core makes.
    const files = (): Record<string, Uint8Array> => grouped !== null ? { [fileKey(grouped.name)]: grouped.bytes }
        : Object.fromEntries(sets.map((set) => [`${set.style}/${set.name.replaceAll('/', '／')}.dat`, set.bytes]));
    const choice = () => grouped === null ? {} : { column: grouped.column, by: grouped.by, headerRows: grouped.headerRows };
    const fileKey = (name: string): string => name.replaceAll('/', '／');

    // The summary's rows, a column for each set (a table's first eight groups).
    const summaryRows = (): string[][] => {
        if (sets.length === 0)
            return [];
        const answer = grouped !== null ? core.summary(files(), choice())
            : core.summary(Object.fromEntries(sets.map((set, i) => [`${i + 1}.dat`, set.bytes])));
        return (answer.rows ?? []).map((row) => row.slice(0, sets.length + 1));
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
            // A group is named by its value in the table, as the core names it in the charts.
            name.readOnly = grouped !== null;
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
            item.append(swatch, name, file);
            if (grouped === null)
                item.append(remove);
            return item;
        }));
        const full = sets.length >= mostSets || grouped !== null;
        ui.files.disabled = full;
        ui.sampleButton.disabled = full;
        // A table's groups take no files: the ways to add them step aside while they are compared.
        for (const element of [byId('comparison-add'), byId('comparison-sample-row'), byId('comparison-files-hint')])
            element.hidden = grouped !== null;
    }

    function showSummary(): void {
        const rows = summaryRows();
        const labels = rows.length > 0 ? rows.map((row) => row[0] ?? '')
            : (core.summary({ 'x.dat': '0\r\n' }).rows ?? []).map((row) => row[0] ?? '');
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
        const plotted = boxPlots.draw(core, 'comparison-boxplots', { files: files(), ...choice(), outliers: ui.outliers.checked });
        boxPlots.canvas.setAttribute('aria-label', plotted?.description ?? '');
        if (classError !== '') {
            polygons.request(classError);
            return;
        }
        const answer = polygons.draw(core, 'comparison-polygons',
            { files: files(), ...choice(), start: ui.start.value, width: ui.width.value });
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
        const answer = core.draw(context, 'comparison-polygons',
                                 { files: files(), ...choice(), start: ui.start.value, width: ui.width.value },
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
        if (grouped !== null) {
            showMessage(noAddWhileGrouped);
            return;
        }
        const failures: string[] = [];
        const refused: string[] = [];
        for (const { name, bytes } of chosen) {
            if (sets.length >= mostSets) {
                refused.push(name);
                continue;
            }
            // Read as the load reads a data file (as the charts read it), whatever its name; a file that fails
            // leaves the others.
            const key = isTableName(name) ? `${fileKey(name)}.dat` : fileKey(name);
            const answer = core.summary({ [key]: bytes });
            if (answer.error !== undefined || answer.rows === undefined) {
                // The load's own message: without the file's name the summary puts before it.
                const message = withoutBoxPeriod(answer.error ?? '');
                failures.push(cannotLoad(name, message.startsWith(`${key}: `) ? message.slice(key.length + 2) : message));
                if (/\.(csv|tsv)$/i.test(name))
                    failures.push(tableHint);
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
                ui.width.value = lesson.chartSettings().width ?? '';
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
    // The data files among the samples; a table's groups come from the loaded table.
    for (const [file, title] of samples.filter(([file]) => !isTableName(file)))
        ui.sample.add(new Option(title, file));
    ui.sampleButton.addEventListener('click', async () => {
        const file = ui.sample.value;
        const response = await fetch(`examples/${file}`);
        if (response.ok)
            add([{ name: file, bytes: new Uint8Array(await response.arrayBuffer()) }]);
    });

    // ---- The groups of a loaded table ----

    // The loaded table's columns to group by and to compare, shown while a table is loaded.
    function offerTableColumns(): void {
        const table = workspace.table;
        const data = workspace.data;
        ui.groups.hidden = table === null || data === null;
        if (table === null || data === null)
            return;
        const by = grouped?.by ?? '';
        ui.by.replaceChildren(new Option(noGroups, '', false, by === ''),
            ...table.columns.filter((c) => c.group).map((c) => new Option(c.name, c.name, false, c.name === by)));
        const column = grouped?.column ?? workspace.column ?? '';
        ui.column.replaceChildren(...table.columns.filter((c) => c.kind === numberKind)
            .map((c) => new Option(`${c.name}（${c.values}）`, c.name, false, c.name === column)));
    }

    // The sets become the groups the two choices make, or none when no column groups them.
    function chooseGroups(): void {
        const data = workspace.data;
        const by = ui.by.value;
        const wasGrouped = grouped !== null;
        if (by === '' || data === null) {
            grouped = null;
            if (wasGrouped) {
                sets.length = 0;
                startTyped = false;
                update();
            }
            return;
        }
        const next = { name: data.name, bytes: data.bytes, by, column: ui.column.value, headerRows: workspace.table?.headerRows };
        const answer = core.summary({ [fileKey(next.name)]: next.bytes }, { column: next.column, by, headerRows: next.headerRows });
        if (answer.error !== undefined || answer.heading === undefined) {
            const message = withoutBoxPeriod(answer.error ?? '');
            const key = fileKey(next.name);
            showMessage(message.startsWith(`${key}: `) ? message.slice(key.length + 2) : message);
            ui.by.value = grouped?.by ?? '';
            return;
        }
        grouped = next;
        const names = answer.heading.slice(1);
        const minimumRow = answer.rows?.find((row) => row[0] === '最小値') ?? [];
        sets.length = 0;
        names.slice(0, mostSets).forEach((name, i) => {
            const minimumText = minimumRow[i + 1] ?? '';
            sets.push({ file: data.name, bytes: data.bytes, name, style: i, minimum: Number(minimumText), minimumText });
        });
        startTyped = false;
        followDefaultStart();
        if (ui.width.value === '')
            ui.width.value = lesson.chartSettings().width ?? '';
        const error = makeClasses();
        update();
        if (names.length > mostSets)
            showMessage(tooManyGroups(names.length));
        if (error !== '')
            showMessage(error);
        else
            warnOfValuesOutside();
    }

    ui.by.addEventListener('change', chooseGroups);
    ui.column.addEventListener('change', () => {
        if (grouped !== null)
            chooseGroups();
    });
    // A new load ends the groups of the table before.
    workspace.onDataLoaded(() => {
        if (grouped !== null) {
            grouped = null;
            sets.length = 0;
            startTyped = false;
            if (currentView() === 'comparison')
                update();
        }
        offerTableColumns();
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
        offerTableColumns();
        if (ui.width.value === '')
            ui.width.value = lesson.chartSettings().width ?? '';
        update();
    });
    redrawOnResize(box, redraw);
    offerTableColumns();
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
