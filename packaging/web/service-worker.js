// Keeps the site's files so that Virbo opens without a network after the first visit. The
// network comes first, so a new build is taken at once where there is one; the kept copy
// answers where there is none.
'use strict';
const keep = 'virbo-@PROJECT_VERSION@';
const files = ['./', 'index.html', 'page.css', 'loader.js', 'virbo.js', 'virbo.wasm',
               'virbo.data', 'virbo.webmanifest', 'icon-32.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(keep).then((cache) => cache.addAll(files))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name !== keep)
                                                         .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(fetch(event.request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(keep).then((cache) => cache.put(event.request, copy));
        }
        return response;
    }).catch(() => caches.match(event.request, { ignoreSearch: true }).then(
        (kept) => kept || Response.error())));
});
