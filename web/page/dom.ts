// Small helpers over the page's elements, shared by its views.

// The page's element of that id; the page and its script are built together, so a missing one is a fault.
export const byId = <T extends HTMLElement>(id: string): T => {
    const element = document.getElementById(id);
    if (element === null)
        throw new Error(`#${id} is missing`);
    return element as T;
};

// A table's heading and rows; each row headed by its first cell.
export function fillTable(table: HTMLTableElement, heading: readonly string[], rows: readonly (readonly string[])[]): void {
    const headRow = document.createElement('tr');
    for (const text of heading) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = text;
        headRow.append(cell);
    }
    table.tHead?.replaceChildren(headRow);
    table.tBodies[0].replaceChildren(...rows.map((cells) => {
        const row = document.createElement('tr');
        cells.forEach((text, i) => {
            const cell = document.createElement(i === 0 ? 'th' : 'td');
            if (i === 0)
                cell.scope = 'row';
            cell.textContent = text;
            row.append(cell);
        });
        return row;
    }));
}
