// The page around the game: the loading bar, touch and sound as browsers want them, the
// page's visibility, the notice line, the service worker that keeps the site for play with no
// network, and the scripted-run entry (?seed=N&script=TEXT).
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const notice = document.getElementById("notice");

  const params = new URLSearchParams(window.location.search);
  const args = [];
  if (params.has("seed")) args.push("--seed", params.get("seed"));
  if (params.has("script")) args.push("--script", params.get("script"));

  // Presses come to the game as touches; stopping the browser's own handling of them keeps it
  // from scrolling, zooming on a double tap and making up mouse clicks from them.
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  document.addEventListener("gesturestart", (e) => e.preventDefault());

  // Browsers start audio only after a press on the page; SDL resumes it at the first one. A page
  // hidden and shown again resumes what hiding it suspended.
  function audioContext() {
    return window.Module && Module.SDL2 ? Module.SDL2.audioContext : undefined;
  }

  // A hidden page pauses the game and its sound and makes the saved game durable; closing the
  // page counts as hiding it.
  function pageHidden() {
    const ctx = audioContext();
    if (ctx && ctx.state === "running") ctx.suspend();
    if (Module.calledRun) Module._velmora_page_hidden();
  }
  function pageShown() {
    if (Module.calledRun) Module._velmora_page_shown();
    const ctx = audioContext();
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  document.addEventListener("visibilitychange", () => (document.hidden ? pageHidden() : pageShown()));
  window.addEventListener("pagehide", pageHidden);
  window.addEventListener("pageshow", (e) => { if (e.persisted) pageShown(); });

  function showNotice(text) {
    notice.querySelector(".text").textContent = text;
    notice.style.display = "block";
  }
  notice.querySelector("button").addEventListener("click", () => { notice.style.display = "none"; });

  function setProgress(done, total) {
    loading.querySelector(".fill").style.width = (total > 0 ? Math.round((100 * done) / total) : 0) + "%";
  }
  function fail(text) {
    loading.classList.remove("ready");
    loading.classList.add("failed");
    loading.querySelector(".label").textContent = text;
  }

  // The service worker is registered once the game runs: a newer version that takes over then
  // cannot swap files under a page still loading them. A page that a worker already served, and
  // that sees a newer one take over while the player is still on the splash or the title, reloads
  // into the new version; one further in plays on, and the next start is the new version.
  function keepSiteForOffline() {
    if (!("serviceWorker" in navigator) || params.has("script")) return;
    const servedByOlder = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (!servedByOlder) return;
      const game = JSON.parse(Module.UTF8ToString(Module._velmora_state()));
      if (game && (game.scene === "Splash" || game.scene === "Title Screen")) window.location.reload();
    });
    // A worker already in place asks the server at once for a newer one; with no network the
    // kept version plays, and the next start asks again.
    navigator.serviceWorker.register("sw.js")
      .then((registration) => servedByOlder && registration.update().catch(() => {}))
      .catch((e) => console.warn("Velmora cannot be kept for offline play: " + e.message));
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    showNotice: showNotice,
    print: (text) => console.log(text),
    // The game's log: its errors as console errors, the rest as warnings.
    printErr: (text) => (/\b(error|critical)\b/.test(text.slice(0, 48)) ? console.error : console.warn)(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) setProgress(Number(m[1]), Number(m[2]));
    },
    onRuntimeInitialized: () => {
      // Hidden, not taken out of the page: the loading screen stays the page's largest painted
      // content (the game draws in a canvas, which browsers do not count), as it was to the eye.
      loading.classList.add("ready");
      keepSiteForOffline();
    },
    onAbort: (what) => fail("Velmora stopped: " + what),
    locateFile: (path) => path,
  };
  window.addEventListener("error", (e) => {
    if (e.target && e.target.tagName === "SCRIPT") fail("Velmora could not be loaded. Check the connection and reload.");
  }, true);
})();
