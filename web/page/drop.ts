// Files dropped anywhere on the page: a cover says the page takes them while they are dragged over it, and
// the browser does not open them in place of the page.
import { byId } from './dom';

export function onFilesDropped(take: (files: File[]) => void): void {
    const cover = byId<HTMLElement>('drop-cover');
    let depth = 0;
    const carriesFiles = (e: DragEvent): boolean => e.dataTransfer?.types.includes('Files') ?? false;
    document.addEventListener('dragenter', (e) => {
        if (!carriesFiles(e))
            return;
        e.preventDefault();
        depth++;
        cover.hidden = false;
    });
    document.addEventListener('dragover', (e) => {
        if (carriesFiles(e))
            e.preventDefault();
    });
    document.addEventListener('dragleave', () => {
        depth = Math.max(0, depth - 1);
        if (depth === 0)
            cover.hidden = true;
    });
    document.addEventListener('drop', (e) => {
        if (!carriesFiles(e))
            return;
        e.preventDefault();
        depth = 0;
        cover.hidden = true;
        const files = Array.from(e.dataTransfer?.files ?? []);
        if (files.length > 0)
            take(files);
    });
}
