// Printing: the style sheet's print rules show the shown view alone, fields as text. A text area prints only
// what fits its box where the browser cannot size it to its text (CSS field-sizing): there, just before
// printing, each one's whole text is put in a block beside it, which only the printout shows.
export function startPrint(): void {
    if (CSS.supports('field-sizing', 'content'))
        return;
    window.addEventListener('beforeprint', () => {
        for (const area of document.querySelectorAll<HTMLTextAreaElement>('textarea')) {
            let copy = area.nextElementSibling;
            if (!(copy instanceof HTMLElement) || !copy.classList.contains('print-text')) {
                copy = document.createElement('div');
                copy.className = 'print-text';
                copy.setAttribute('aria-hidden', 'true');
                area.after(copy);
            }
            copy.textContent = area.value;
        }
    });
}
