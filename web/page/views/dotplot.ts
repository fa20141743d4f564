// ドットプロット: each value of the loaded data as a dot over its axis, the representative values under it.
import { ChartCanvas, redrawOnResize } from '../chart-canvas';
import { byId } from '../dom';
import type { KestrilaCore } from '../kestrila-core.mjs';
import { onViewShown } from '../navigation';
import { chartTools, savedName } from '../tools';
import { noDataYet, workspace } from '../workspace';
import type { Lesson } from './lesson';

export function startDotPlot(core: KestrilaCore, lesson: Lesson): void {
    const marks = byId<HTMLElement>('dotplot-marks');
    const chart = new ChartCanvas(byId('dotplot-canvas'), byId('dotplot-chart-box'), 600, 280);
    chartTools(chart, 'ドットプロットのコピーと保存', () => savedName('ドットプロット'));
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
        const answer = chart.draw(core, 'dotplot', { xunit: lesson.chartSettings().xunit });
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
