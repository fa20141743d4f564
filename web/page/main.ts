// The lesson page's start: the desktop's core in WebAssembly first, then each view with what it needs, and
// the page's own parts (which view shows, dropped files, offline use, printing).
import createKestrilaCore, { type KestrilaCore } from './kestrila-core.mjs';
import { byId } from './dom';
import { onFilesDropped } from './drop';
import { startViews } from './navigation';
import { startOffline } from './offline';
import { startPrint } from './print';
import { type Comparison, startComparison } from './views/comparison';
import { startDetailed } from './views/detailed';
import { startDeviation } from './views/deviation';
import { startDotPlot } from './views/dotplot';
import { startEntry } from './views/entry';
import { startGuide } from './views/guide';
import { type Lesson, startLesson } from './views/lesson';
import { startQuartiles } from './views/quartiles';
import { startScatter } from './views/scatter';

let lesson: Lesson | null = null;
let comparison: Comparison | null = null;

// Files dropped on the page join the comparison while it shows; otherwise the lesson loads them. The drop is
// taken from the first moment, so that the browser never opens a file in place of the page.
onFilesDropped((files) => {
    if (!comparison?.takeFiles(files))
        void lesson?.loadFiles(files);
});

async function start(): Promise<void> {
    const starting = byId<HTMLElement>('starting');
    let core: KestrilaCore;
    try {
        core = await createKestrilaCore();
    } catch {
        starting.textContent = 'このブラウザーでは動きません。新しいブラウザーで開いてください。';
        return;
    }
    starting.textContent = '';
    starting.hidden = true;
    const lessonView = byId<HTMLElement>('lesson');
    lessonView.setAttribute('aria-busy', 'false');
    lessonView.inert = false;
    lesson = startLesson(core);
    startEntry(core, lesson);
    startGuide();
    startDetailed(core, lesson);
    startQuartiles(core, lesson);
    startDotPlot(core, lesson);
    startDeviation(core);
    startScatter(core);
    comparison = startComparison(core, lesson);
    startViews();
    startOffline();
    startPrint();
}

void start();
