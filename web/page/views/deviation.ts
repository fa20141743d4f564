// 分散と標準偏差: the loaded data's working table of deviations and their squares, the variance and the
// standard deviation.
import { byId, fillTable } from '../dom';
import type { DeviationAnswer, KestrilaCore } from '../kestrila-core.mjs';
import { onViewShown } from '../navigation';
import { savedName, tableTools } from '../tools';
import { noDataYet, workspace } from '../workspace';

export function startDeviation(core: KestrilaCore): void {
    const ui = {
        empty: byId<HTMLElement>('deviation-empty'),
        status: byId<HTMLElement>('deviation-status'),
        table: byId<HTMLTableElement>('deviation-table'),
        spread: byId<HTMLElement>('deviation-spread'),
        variance: byId<HTMLElement>('deviation-variance'),
        deviation: byId<HTMLElement>('deviation-sd'),
    };
    tableTools(ui.table, '分散と標準偏差のコピーと保存', byId('deviation-scroll'), () => savedName('分散と標準偏差'));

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

    onViewShown('deviation', () => show(workspace.data === null ? null : core.deviationTable()));
}
