// Keeps the whole site on the device, so the page starts and works with no connection. build-web.sh writes
// the list of the site's files and a version made from their contents into the two lines below: a new
// deployment changes this file, the browser installs the new version beside the old one, and the page
// offers to switch (never on its own, so a lesson is never reloaded under a pupil's hands).
const VERSION = '@VERSION@';
const FILES = ['./', '@FILES@'];
const CACHE = `kestrila-${VERSION}`;

self.addEventListener('install', (event) => {
    // Every file or none: a half-filled cache would fail offline in the middle of a lesson.
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('kestrila-') && name !== CACHE)
                await caches.delete(name);
        await self.clients.claim();
    })());
});

// The page asks for the waiting version to take over when the user chose to update.
self.addEventListener('message', (event) => {
    if (event.data === 'update')
        self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    // Only the site's own files; the page asks for nothing else.
    if (request.method !== 'GET' || url.origin !== self.location.origin)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const cached = await cache.match(request, { ignoreSearch: true }) ??
            (request.mode === 'navigate' ? await cache.match('./') : undefined);
        return cached ?? fetch(request);
    })());
});
