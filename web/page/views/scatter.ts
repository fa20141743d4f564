// 散布図と相関係数: pairs of values from two columns of the loaded table or of a file of its own, or from two
// data files line by line, as a scatter plot with the correlation coefficient and how to read it.
import { ChartCanvas, redrawOnResize } from '../chart-canvas';
import { byId, fillTable } from '../dom';
import * as exporter from '../export';
import type { CorrelationAnswer, KestrilaCore } from '../kestrila-core.mjs';
import { onViewShown } from '../navigation';
import { chartTools, tableTools } from '../tools';
import { numberKind, workspace } from '../workspace';

const noPairsYet = '2列のデータファイルを選んでください';
const tooManyPairFiles = 'ファイルは、2列のデータなら 1 つ、1列ずつのデータなら 2 つ選んでください';
const sameFileTwice = 'x と y には別々のファイルを選んでください';

export function startScatter(core: KestrilaCore): void {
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
    // Whether the pairs are the loaded table's: they follow its loads until a file is chosen here.
    let fromTable = false;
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
    const settings = (): { xcolumn?: string; ycolumn?: string; headerRows?: number } =>
        chosen.length === 1 ? { xcolumn: ui.x.value, ycolumn: ui.y.value, headerRows: fromTable ? workspace.table?.headerRows : undefined }
            : {};

    function offerColumns(names: readonly string[], x = 0, y = 1): void {
        for (const [select, first] of [[ui.x, x], [ui.y, y]] as const) {
            select.replaceChildren(...names.map((name, i) => new Option(name, String(i + 1), false, i === first)));
            select.disabled = names.length < 2;
        }
    }

    function showStatus(text: string): void {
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
            showStatus(tooManyPairFiles);
            chart.request(tooManyPairFiles);
            return;
        }
        if (chosen.length === 2 && index(ui.x) === index(ui.y)) {
            showStatus(sameFileTwice);
            chart.request(sameFileTwice);
            return;
        }
        const answer: CorrelationAnswer = core.correlation(files(), settings());
        ui.thresholds.textContent = answer.thresholds ?? '';
        if (answer.error !== undefined) {
            showStatus(answer.error);
        } else {
            ui.status.textContent = '';
            ui.table.hidden = false;
            ui.reading.hidden = false;
            fillTable(ui.table, [], answer.rows ?? []);
            ui.reading.textContent = `相関係数 r = ${answer.coefficient ?? ''}（${answer.reading ?? ''}）`;
        }
        // The points also when r is undefined: they show why.
        const drawn = chart.draw(core, 'scatter', { files: files(), ...settings() });
        if (!drawn?.drawn)
            chart.request(drawn?.error ?? noPairsYet);
        else
            chart.canvas.setAttribute('aria-label', drawn.description ?? '');
    }

    // The loaded table's columns: x the column the lesson analyses, y the next number column (the first two
    // number columns when that is the last); a table of fewer than two number columns gives no pairs.
    function takeTable(): void {
        const data = workspace.data;
        const table = workspace.table;
        const numbers = table?.columns.flatMap((c, i) => (c.kind === numberKind ? [i] : [])) ?? [];
        if (data === null || table === null || numbers.length < 2) {
            if (fromTable) {
                chosen = [];
                fromTable = false;
                ui.fileName.textContent = '';
                offerColumns([]);
                showStatus('');
            }
            return;
        }
        chosen = [{ name: data.name, bytes: data.bytes }];
        fromTable = true;
        ui.fileName.textContent = `読み込んだ表: ${data.name}`;
        const at = numbers.findIndex((i) => table.columns[i]?.name === workspace.column);
        const [x, y] = at < 0 || at === numbers.length - 1 ? [numbers[0], numbers[1]] : [numbers[at], numbers[at + 1]];
        offerColumns(table.columns.map((c) => c.name), x, y);
    }

    async function take(picked: readonly File[]): Promise<void> {
        fromTable = false;
        chosen = await Promise.all(picked.map(async (file) => ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) })));
        ui.fileName.textContent = chosen.map((file) => file.name).join('、');
        // The first two columns (or the files in their order) until the pupil chooses others.
        ui.x.replaceChildren();
        ui.y.replaceChildren();
        if (chosen.length === 1)
            offerColumns(core.correlation(files(), {}).columns ?? []);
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
    workspace.onDataLoaded(() => {
        if (chosen.length === 0 || fromTable)
            takeTable();
    });
    ui.x.addEventListener('change', show);
    ui.y.addEventListener('change', show);
    onViewShown('scatter', show);
    redrawOnResize(chart.box, show);
}
