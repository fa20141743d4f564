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

// A page cannot turn the input method off as the desktop does in its number fields: what the input method
// commits there in full width (１５４．２, or 154。2) is taken as the plain digits the pupil meant.
const fullWidth = /[０-９．。－＋]/g;
const plain: Record<string, string> = { '．': '.', '。': '.', '－': '-', '＋': '+' };

function plainDigits(field: HTMLInputElement): void {
    if (!/[０-９．。－＋]/.test(field.value))
        return;
    const caret = field.selectionStart;
    field.value = field.value.replace(fullWidth, (c) => plain[c] ?? String.fromCharCode(c.charCodeAt(0) - 0xfee0));
    if (caret !== null)
        field.setSelectionRange(caret, caret);
}

export function takePlainDigits(field: HTMLInputElement): void {
    field.addEventListener('input', (e) => {
        if (!(e as InputEvent).isComposing)
            plainDigits(field);
    });
    field.addEventListener('compositionend', () => plainDigits(field));
}
