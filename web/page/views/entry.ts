// データの作成: a data set and its problem typed or pasted, saved as the desktop's data entry window saves
// them (NAME.dat and NAME.prob in CP932 with CR LF, byte for byte), handed to the browser's downloads, and
// opened in the lesson when the pupil wants to use them at once.
import { byId } from '../dom';
import type { KestrilaCore } from '../kestrila-core.mjs';
import { showMessage } from '../messages';
import type { Lesson } from './lesson';

// The desktop's texts.
const problemNotSaved =
    'データは保存しましたが，ファイル名が ".dat" で終わっていないため，問題文は保存しませんでした。';
const dataCharNotSavable =
    'データの %d 行目の文字 %s はファイルに保存できません。この文字を消すか，別の文字に置き換えてください';
const problemCharNotSavable =
    '問題文の %d 行目の文字 %s はファイルに保存できません。この文字を消すか，別の文字に置き換えてください';

// A save's result kept for the downloads and for opening it in the lesson.
interface Saved {
    dataName: string;
    data: Uint8Array;
    problem: Uint8Array | null;
}

// The text as the desktop's memo gives it: its plain text turns a no-break space into a space and the
// Unicode line and paragraph separators into line breaks; lines are joined by CR LF.
const memoText = (value: string): string =>
    value.replace(/\u00a0/g, ' ').replace(/[\u2028\u2029]/g, '\n').replace(/\r\n?/g, '\n').replace(/\n/g, '\r\n');

const codePointName = (cp: number): string => `U+${cp.toString(16).toUpperCase().padStart(4, '0')}`;

// A character for a message: in double quotes, or by its code point where it would show as nothing (a
// mark on its own, a space other than the plain one, a control, format or unassigned character).
function namedCharacter(ch: string): string {
    return /^[\p{M}\p{Z}\p{C}]/u.test(ch) ? codePointName(ch.codePointAt(0) ?? 0) : `"${ch}"`;
}

// As the desktop's error box shows a message: a full stop after one that ends in a character beyond '.'.
const errorBoxText = (message: string): string =>
    message !== '' && message.charCodeAt(message.length - 1) > 0x2e ? `${message}.` : message;

class NotSavable extends Error {}

// The memo's text in CP932. A character CP932 cannot hold stops the save, named with its line: dropping or
// replacing it would change the data without the pupil knowing.
function encode(core: KestrilaCore, text: string, pattern: string): Uint8Array {
    const bytes = core.utf8ToCp932(text);
    if (bytes !== null)
        return bytes;
    // The code page holds each character on its own or not at all: the first refused alone is the one.
    let line = 1;
    for (const ch of text) {
        if (core.utf8ToCp932(ch) === null)
            throw new NotSavable(errorBoxText(pattern.replace('%d', String(line)).replace('%s', namedCharacter(ch))));
        if (ch === '\n')
            line++;
    }
    throw new NotSavable(errorBoxText(pattern.replace('%d', String(line)).replace('%s', '""')));
}

// The name as the save dialog completes it: one typed without an extension gets ".dat". A download holds
// no folder, so only the last part of a path counts.
function fileName(typed: string): string {
    const name = typed.trim().split(/[\\/]/).pop() ?? '';
    return name === '' || name.includes('.') ? name : `${name}.dat`;
}

export function startEntry(core: KestrilaCore, lesson: Lesson): void {
    const data = byId<HTMLTextAreaElement>('entry-data');
    const problem = byId<HTMLTextAreaElement>('entry-problem');
    const name = byId<HTMLInputElement>('entry-name');
    const saved = byId<HTMLElement>('entry-saved');
    const links = byId<HTMLElement>('entry-links');
    let urls: string[] = [];
    let last: Saved | null = null;

    // The problem memo starts as one line break, as the desktop's does.
    problem.value = '\n';

    function download(fileName: string, bytes: Uint8Array): HTMLAnchorElement {
        const url = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type: 'application/octet-stream' }));
        urls.push(url);
        const link = document.createElement('a');
        link.href = url;
        link.download = fileName;
        link.textContent = fileName;
        return link;
    }

    byId<HTMLButtonElement>('entry-save').addEventListener('click', () => {
        const dataName = fileName(name.value);
        if (dataName === '') {
            name.setAttribute('aria-invalid', 'true');
            name.focus();
            return;
        }
        name.removeAttribute('aria-invalid');
        // Every ".dat", exact case, becomes ".prob", as the load finds the problem file; without one the
        // problem file would take the data file's name.
        const problemName = dataName.replaceAll('.dat', '.prob');
        const withProblem = problemName !== dataName;
        let dataBytes: Uint8Array;
        let problemBytes: Uint8Array | null = null;
        try {
            // Both texts are checked before anything is saved, so a refused character leaves no file behind.
            dataBytes = encode(core, memoText(data.value), dataCharNotSavable);
            if (withProblem)
                problemBytes = encode(core, memoText(problem.value), problemCharNotSavable);
        } catch (error) {
            if (!(error instanceof NotSavable))
                throw error;
            showMessage(error.message);
            return;
        }
        for (const url of urls)
            URL.revokeObjectURL(url);
        urls = [];
        const fileLinks = [download(dataName, dataBytes)];
        if (problemBytes !== null)
            fileLinks.push(download(problemName, problemBytes));
        links.replaceChildren(...fileLinks.map((link) => {
            const item = document.createElement('li');
            item.append(link);
            return item;
        }));
        last = { dataName, data: dataBytes, problem: problemBytes };
        saved.hidden = false;
        for (const link of fileLinks)
            link.click();
        if (!withProblem)
            showMessage(problemNotSaved);
    });

    byId<HTMLButtonElement>('entry-open').addEventListener('click', () => {
        if (last === null)
            return;
        lesson.loadBytes(last.dataName, last.data, last.problem);
        location.hash = '#lesson';
    });

    // As the desktop's キャンセル: back to the lesson, the texts kept for the next time.
    byId<HTMLButtonElement>('entry-cancel').addEventListener('click', () => {
        location.hash = '#lesson';
    });
}
