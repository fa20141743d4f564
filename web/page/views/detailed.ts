// 詳しい度数分布表: the lesson's classes with decimals of the pupil's choice, and the relative or cumulative
// shares drawn as the desktop's window draws them.
import { ChartCanvas, redrawOnResize } from '../chart-canvas';
import { byId, fillTable } from '../dom';
import type { KestrilaCore } from '../kestrila-core.mjs';
import { showMessage } from '../messages';
import { onViewShown } from '../navigation';
import { chartTools, savedName, tableTools } from '../tools';
import { noDataYet, workspace } from '../workspace';
import type { Lesson } from './lesson';

const tooManyClassesForChart = '階級が多すぎるため，グラフは描けません。';

export function startDetailed(core: KestrilaCore, lesson: Lesson): void {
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
    tableTools(ui.table, '詳しい度数分布表のコピーと保存', ui.lines, () => savedName('詳しい度数分布表'));
    chartTools(chart, 'グラフのコピーと保存',
               () => savedName(chart.shown?.kind === 'cumulative' ? '累積相対度数の折れ線' : '相対度数の多角形'));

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
        const answer = chart.draw(core, kind(), { ...lesson.chartSettings(), places: places() });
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
        lesson.setClasses(ui.start.value, ui.width.value);
        const answer = core.detailedTable({ ...lesson.chartSettings(), places: places() });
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
        const settings = lesson.chartSettings();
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
