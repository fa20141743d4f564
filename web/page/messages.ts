// The page's message box: one message at a time, the next when it is closed, as the desktop's boxes follow
// each other.
import { byId } from './dom';

const dialog = byId<HTMLDialogElement>('message-dialog');
const text = byId<HTMLElement>('message-text');
const pending: string[] = [];
// Where messages go instead of the box for a while (the lesson's status line while a slider moves: a box
// would stop the finger); null for the box.
let diverted: ((text: string) => void) | null = null;

export function showMessage(message: string): void {
    if (diverted !== null) {
        diverted(message);
        return;
    }
    pending.push(message);
    if (!dialog.open)
        showNext();
}

export function divertMessages(to: ((text: string) => void) | null): void {
    diverted = to;
}

function showNext(): void {
    const next = pending.shift();
    if (next === undefined)
        return;
    text.textContent = next;
    dialog.showModal();
    byId<HTMLButtonElement>('message-ok').focus();
}

dialog.addEventListener('close', showNext);
