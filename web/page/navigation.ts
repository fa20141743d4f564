// Which of the page's views shows: the lesson, the analyses and the tools, one at a time, reached by the links
// of the banner (each named as the desktop's menu item). The address's fragment names the view, so the
// browser's back button and a bookmark both work.

export type ViewName = 'lesson' | 'detailed' | 'quartiles' | 'comparison' | 'dotplot' | 'deviation' | 'scatter' | 'entry' | 'guide';

const names: readonly ViewName[] = ['lesson', 'detailed', 'quartiles', 'comparison', 'dotplot', 'deviation', 'scatter', 'entry', 'guide'];
const shownHandlers = new Map<ViewName, () => void>();
let current: ViewName | null = null;
let started = false;

const elementOf = (name: ViewName): HTMLElement | null =>
    document.getElementById(name === 'lesson' ? 'lesson' : `view-${name}`);

const viewOfHash = (): ViewName => {
    const name = decodeURIComponent(location.hash.slice(1));
    return (names as readonly string[]).includes(name) ? (name as ViewName) : 'lesson';
};

// `handler` runs each time the view is shown: it reads the data and settings as they stand then.
export function onViewShown(name: ViewName, handler: () => void): void {
    shownHandlers.set(name, handler);
}

export const currentView = (): ViewName => current ?? viewOfHash();

function show(name: ViewName, moveFocus: boolean): void {
    for (const other of names) {
        const element = elementOf(other);
        if (element !== null)
            element.hidden = other !== name;
    }
    for (const link of document.querySelectorAll<HTMLAnchorElement>('.views a[data-view]')) {
        if (link.dataset.view === name)
            link.setAttribute('aria-current', 'page');
        else
            link.removeAttribute('aria-current');
    }
    const changed = current !== name;
    current = name;
    shownHandlers.get(name)?.();
    // A keyboard or screen reader user lands on the view's heading, not back at the top of the page.
    if (moveFocus && changed) {
        const heading = elementOf(name)?.querySelector<HTMLElement>('h2');
        if (heading) {
            heading.tabIndex = -1;
            heading.focus();
        }
    }
}

// Once the core is ready: the views become usable and the one the address names is shown.
export function startViews(): void {
    if (started)
        return;
    started = true;
    for (const name of names) {
        const element = elementOf(name);
        if (element !== null) {
            element.inert = false;
            element.setAttribute('aria-busy', 'false');
        }
    }
    window.addEventListener('hashchange', () => show(viewOfHash(), true));
    show(viewOfHash(), false);
}
