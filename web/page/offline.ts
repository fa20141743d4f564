// The page as an installed app: the service worker keeps the site on the device; when a new version has been
// deployed, one quiet offer to switch to it, taken only when the user asks (a reload mid-lesson would lose
// the data on the page).

const updateText = '新しい版があります。';
const updateButtonText = '更新する';
let updating = false; // the user asked for the new version

function offerUpdate(worker: ServiceWorker): void {
    if (document.getElementById('update-offer') !== null)
        return;
    const offer = document.createElement('div');
    offer.id = 'update-offer';
    offer.className = 'update-offer';
    offer.setAttribute('role', 'status');
    const text = document.createElement('span');
    text.textContent = updateText;
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = updateButtonText;
    button.addEventListener('click', () => {
        button.disabled = true;
        updating = true;
        worker.postMessage('update');
    });
    offer.append(text, button);
    document.querySelector('header.banner')?.append(offer);
}

export function startOffline(): void {
    if (!('serviceWorker' in navigator) || !window.isSecureContext)
        return;
    // The new version took over at the user's request: show it. (The first install also takes over the page,
    // which then needs no reload.)
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (updating)
            location.reload();
    });
    navigator.serviceWorker.register('sw.js').then((registration) => {
        const watch = (worker: ServiceWorker | null): void => {
            if (worker === null)
                return;
            const ready = (): boolean => {
                // Installed beside a version that runs this page: an update, not the first install.
                if (worker.state === 'installed' && navigator.serviceWorker.controller !== null) {
                    offerUpdate(worker);
                    return true;
                }
                return worker.state === 'activated' || worker.state === 'redundant';
            };
            if (!ready())
                worker.addEventListener('statechange', ready);
        };
        watch(registration.waiting);
        watch(registration.installing);
        registration.addEventListener('updatefound', () => watch(registration.installing));
    }, () => {
        // Without it the page still works online; nothing to tell a pupil.
    });
}
