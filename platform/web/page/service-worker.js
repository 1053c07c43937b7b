// The site's service worker: after the first visit it keeps this version's files, so later
// visits start from them and the game plays with no network. The build writes VERSION (a hash of
// the site's files) and FILES, so every new build is a new worker: it fetches its files while
// the old one still serves, takes over at once and drops the older versions' caches.
"use strict";
const VERSION = "@SITE_VERSION@";
const FILES = [@SITE_FILES@];
const CACHE = "velmora-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // From the server itself: the browser's HTTP cache may still hold an older version's files.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("velmora-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page is one page whatever its query (?seed=N, ?script=...): every navigation inside the
// site gets this version's index.html.
function isPage(request, url) {
  const scope = new URL("./", self.location).pathname;
  return request.mode === "navigate" && (url.pathname === scope || url.pathname === scope + "index.html");
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(isPage(request, url) ? "index.html" : request);
    return kept || fetch(request);
  })());
});
