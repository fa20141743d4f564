// 箱ひげ図と四分位数: the loaded data's summary, and its box plot over its histogram.
import { ChartCanvas, redrawOnResize } from '../chart-canvas';
import { byId, fillTable } from '../dom';
import type { KestrilaCore, SummaryAnswer } from '../kestrila-core.mjs';
import { onViewShown } from '../navigation';
import { chartTools, savedName, tableTools } from '../tools';
import { noDataYet, workspace } from '../workspace';
import type { Lesson } from './lesson';

export function startQuartiles(core: KestrilaCore, lesson: Lesson): void {
    const table = byId<HTMLTableElement>('quartiles-table');
    const outliers = byId<HTMLInputElement>('quartiles-outliers');
    const chart = new ChartCanvas(byId('quartiles-canvas'), byId('quartiles-chart-box'), 530, 544);
    let summary: SummaryAnswer | null = null;
    tableTools(table, '要約のコピーと保存', table, () => savedName('要約'));
    chartTools(chart, '箱ひげ図のコピーと保存', () => savedName('箱ひげ図'));

    function drawChart(): void {
        const data = workspace.data;
        if (data === null || summary === null || summary.error !== undefined) {
            chart.request(summary?.error ?? noDataYet);
            return;
        }
        const settings = lesson.chartSettings();
        const answer = chart.draw(core, 'boxplot-histogram', { ...settings, outliers: outliers.checked });
        if (!answer?.drawn) {
            chart.request(answer?.error ?? noDataYet);
            return;
        }
        chart.canvas.setAttribute('aria-label', answer.description ?? '');
    }

    function refresh(): void {
        const data = workspace.data;
        // A table's column as the lesson loaded it, with its missing values.
        summary = data === null ? null
            : core.summary({ [data.name]: data.bytes }, workspace.column === null ? {} : { column: workspace.column });
        if (summary !== null && summary.error === undefined) {
            fillTable(table, summary.heading ?? [], summary.rows ?? []);
        } else {
            // The labels stay, so the view shows what it will tell once data is loaded.
            const labels = core.summary({ 'x.dat': '0\r\n' }).rows ?? [];
            fillTable(table, ['項目'], labels.map(([label]) => [label ?? '']));
        }
        drawChart();
    }

    onViewShown('quartiles', refresh);
    outliers.addEventListener('change', drawChart);
    redrawOnResize(chart.box, drawChart);
}
