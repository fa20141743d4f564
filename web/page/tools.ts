// The copy and save buttons under a view's tables and charts: each group named for screen readers, its
// buttons usable while there is something to copy.
import type { ChartCanvas } from './chart-canvas';
import * as exporter from './export';
import { showMessage } from './messages';
import { workspace } from './workspace';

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
export function tableTools(table: HTMLTableElement, label: string, place: Element, name: () => string): void {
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
export function chartTools(chart: ChartCanvas, label: string, name: () => string): void {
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
export const savedName = (what: string): string => `${exporter.baseName(workspace.data?.name, 'kestrila')}_${what}`;
