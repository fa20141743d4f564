// A chart of a view as the core draws it, on a canvas that fits its box, and its redraw when the box
// changes width.
import type { ChartSettings, KestrilaCore } from './kestrila-core.mjs';

// A chart drawn by the core at the desktop window's size, magnified to the width of its box (at most a
// quarter larger), sharp at the device's pixel ratio.
export class ChartCanvas {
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

// Redraws a view's charts when their box changes width (a turned tablet, a resized window); not while the
// view is hidden.
export function redrawOnResize(box: HTMLElement, redraw: () => void): void {
    let last = 0;
    new ResizeObserver(() => {
        const width = Math.floor(box.clientWidth);
        if (width === last || width === 0)
            return;
        last = width;
        redraw();
    }).observe(box);
}
