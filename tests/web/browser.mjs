// The browser tests: the web build's site served on the loopback, played in Debian's chromium
// (headless, phone-sized, touch) through the DevTools protocol.
//
//   node browser.mjs CASE --site DIR [--velmora EXE] [--chromium PATH] [--out DIR]
//
// CASE is one of the names in `cases` below; VELMORA_BROWSER_DEBUG=1 echoes the page's console. The browser is found on PATH as `chromium` unless
// --chromium or VELMORA_CHROMIUM names it. Exits 0 when the case passed, 1 with the reason.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));

// A phone of 390 x 844 points at 3 pixels a point, held sideways and upright.
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const upright = { ...phone, width: 390, height: 844, isLandscape: false };
const sceneTimeoutMs = 60_000;

function options(argv) {
  const o = { case: argv[0] };
  for (let i = 1; i + 1 < argv.length; i += 2) o[argv[i].replace(/^--/, "")] = argv[i + 1];
  return o;
}

function findChromium(given) {
  const named = given || process.env.VELMORA_CHROMIUM;
  if (named) return named;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(dir, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error("chromium is not on PATH: install Debian's chromium or set VELMORA_CHROMIUM");
}

// Serves the site's files on 127.0.0.1 at a free port; `down` makes it refuse every request, as
// a lost network would.
async function serve(siteDir) {
  const site = path.resolve(siteDir);
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json", ".png": "image/png" };
  const served = { down: false };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    const file = path.join(site, name === "/" ? "index.html" : name);
    if (served.down) {
      req.socket.destroy();
      return;
    }
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, served, url: `http://127.0.0.1:${server.address().port}/` };
}

async function launch(chromium) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
  // The sandbox cannot start as root (CI); a user keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
  return { browser, profile };
}

// The player's game takes no seed: the tests fix what it is seeded from instead, the browser's
// entropy (every byte crypto.getRandomValues gives is this one), so that it deals the same spins
// on every run of a case. With it, the first three spins of a new game start no free spins and
// no bonus game, and the second one pays.
const fixedEntropyByte = 7;

function fixEntropy(byte) {
  crypto.getRandomValues = (array) => array.fill(byte);
}

// A page of the game with its console watched: every error, failed request and uncaught
// exception is kept in `problems`, every console line in `lines`. beforeLoad (with args) runs in
// the page before its scripts; realEntropy leaves the browser's random source as it is, and
// entropy fixes it to another byte. The phone is held sideways unless viewport says otherwise.
let lastPage = null;  // for a picture of what the page showed when a case failed
async function openPage(browser, { beforeLoad, args = [], realEntropy = false, entropy = fixedEntropyByte,
  viewport = phone } = {}) {
  const page = await browser.newPage();
  lastPage = page;
  await page.emulate({ viewport, userAgent: await browser.userAgent() });
  if (!realEntropy) await page.evaluateOnNewDocument(fixEntropy, entropy);
  const watch = { problems: [], lines: [] };
  page.on("console", (m) => {
    if (process.env.VELMORA_BROWSER_DEBUG) console.log(`console.${m.type()}: ${m.text().slice(0, 400)}`);
    watch.lines.push(m.text());
    if (m.type() === "error") watch.problems.push(`console error: ${m.text()}`);
  });
  page.on("pageerror", (e) => watch.problems.push(`uncaught: ${e.message}`));
  page.on("requestfailed", (r) => watch.problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad, ...args);
  return { page, watch };
}

async function state(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._velmora_state())) : null));
}

async function waitFor(what, test, timeoutMs = sceneTimeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function waitForScene(page, scene) {
  let seen = null;
  return waitFor(`the scene "${scene}"`, async () => {
    const s = await state(page);
    seen = s ? `${s.scene} at ${s.time.toFixed(1)} s` : "the game not started";
    return s && s.scene === scene ? s : null;
  }).catch((e) => {
    throw new Error(`${e.message} (last seen: ${seen})`);
  });
}

// Taps the button or toggle bound to `binding` with a finger, where the page shows it, once it
// holds still (windows spin and grow in as they open).
async function tap(page, binding) {
  const where = () =>
    page.evaluate((b) => {
      const c = JSON.parse(Module.ccall("velmora_target_centre", "string", ["string"], [b]));
      if (!c) return null;
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + (c.x * r.width) / Module.canvas.width, y: r.top + (c.y * r.height) / Module.canvas.height };
    }, binding);
  let last = null;
  const at = await waitFor(`a still button bound to ${binding}`, async () => {
    const now = await where();
    const still = now && last && Math.hypot(now.x - last.x, now.y - last.y) < 0.5;
    last = now;
    return still ? now : null;
  });
  await page.touchscreen.tap(at.x, at.y);
}

// From the title, PLAY by touch, and the game with its controls ready. A first PLAY with an ad
// ready offers tickets for watching it: the player skips it.
async function playFromTitle(page) {
  await waitForScene(page, "Title Screen");
  await waitForButton(page, "BUTTON_CLICK_Play");
  await tap(page, "BUTTON_CLICK_Play");
  return intoGame(page);
}

// After PLAY: past the first-play offer if it opens, into the game with its controls ready.
async function intoGame(page) {
  const next = await waitFor("the game or the first-play offer", async () => {
    const s = await state(page);
    if (s.scene === "Game") return "game";
    return s.buttons.CLICK_Cancel && s.buttons.CLICK_Cancel.active && s.buttons.CLICK_Cancel.interactable ? "offer" : null;
  });
  if (next === "offer") await tap(page, "CLICK_Cancel");
  await waitForScene(page, "Game");
  return waitForButton(page, "CLICK_Spin");
}

// Waits until the button is active and interactable (scenes fade in before they take presses).
async function waitForButton(page, binding) {
  return waitFor(`${binding} to take presses`, async () => {
    const s = await state(page);
    const b = s && s.buttons[binding];
    return b && b.active && b.interactable ? s : null;
  });
}

const formatTickets = (n) => n.toLocaleString("en-US");

// Puts the text in the page's storage as the saved game, once: a reload finds what the page
// saved since.
function plant(text) {
  if (!sessionStorage.getItem("planted")) {
    if (text === null) localStorage.removeItem("velmora.prefs");
    else localStorage.setItem("velmora.prefs", text);
    sessionStorage.setItem("planted", "1");
  }
}

// Presses spin and gives the grid the machine decided for it, reel by reel: the outcome is
// stored with the bet, before the reels stop.
async function spinGrid(page) {
  await waitForButton(page, "CLICK_Spin");
  await tap(page, "CLICK_Spin");
  const s = await waitFor("the spin's stored outcome", async () => {
    const now = await state(page);
    return now.prefs.Tamberlyn_pendingSpin ? now : null;
  });
  return JSON.parse(s.prefs.Tamberlyn_pendingSpin).columns;
}

// The canvas fills the page held either way, at the phone's pixel ratio: the game is told its
// size (after a turn, once the page has followed it).
async function expectCanvasFills(page, viewport) {
  const wanted = { w: viewport.width, h: viewport.height, pw: viewport.width * viewport.deviceScaleFactor,
    ph: viewport.height * viewport.deviceScaleFactor };
  let seen = null;
  await waitFor(`the canvas to fill ${viewport.width} x ${viewport.height}`, async () => {
    seen = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { w: r.width, h: r.height, pw: Module.canvas.width, ph: Module.canvas.height };
    });
    return seen.w === wanted.w && seen.h === wanted.h && seen.pw === wanted.pw && seen.ph === wanted.ph;
  }, 10_000).catch((e) => {
    throw new Error(`${e.message}: ${JSON.stringify(seen)}`);
  });
}

// Where the game draws the spin button, as a share of the canvas each way.
async function spinButtonAt(page) {
  return waitFor("the spin button to be drawn", () => page.evaluate(() => {
    const c = JSON.parse(Module.ccall("velmora_target_centre", "string", ["string"], ["CLICK_Spin"]));
    return c && { x: c.x / Module.canvas.width, y: c.y / Module.canvas.height };
  }));
}

// The game screen is laid out for the phone as it is held: upright, the spin button in the
// middle at the bottom, under the thumb; sideways, at the right of the bottom bar.
async function expectLaidOutFor(page, viewport) {
  await expectCanvasFills(page, viewport);
  const at = await spinButtonAt(page);
  const fits = viewport.isLandscape ? at.x > 0.75 && at.y > 0.75 : Math.abs(at.x - 0.5) < 0.05 && at.y > 0.8;
  check(fits, `the spin button stands at ${JSON.stringify(at)} of a ${viewport.isLandscape ? "sideways" : "upright"} screen`);
}

// The pick-a-batter game by touch: three batters picked where they stand, each taken off the
// field by its pick.
async function pickBatters(page) {
  await waitFor("the pick-a-batter game", async () => {
    const line = (await state(page)).labels.Line1;
    return line && line.active && /Pick a Batter/.test(line.text) ? true : null;
  });
  for (const batter of [0, 3, 7]) {
    await waitForButton(page, `CLICK_Shoot ${batter}`);
    await tap(page, `CLICK_Shoot ${batter}`);
    await waitFor(`batter ${batter} to be picked`, async () => ((await state(page)).buttons[`CLICK_Shoot ${batter}`].active ? null : true));
  }
}

// One spin by touch and all it starts: free spins play by themselves, a pick-a-batter game is
// played by touch, and the balance shown ends as the machine holds it. Returns the state after
// it, what it paid on top of its bet in all, and how many pick-a-batter games it started.
async function spinWithFeatures(page) {
  const before = await waitForButton(page, "CLICK_Spin");
  const bet = before.machine.betPerLine * before.machine.linesPlayed;
  await tap(page, "CLICK_Spin");
  await waitFor("the reels to start", async () => ((await state(page)).machine.credits !== before.machine.credits ? true : null));
  let bonusGames = 0;
  const until = Date.now() + 240_000;
  for (;;) {
    const s = await state(page);
    const ready = s.machine.FreeSpins === 0 && s.buttons.CLICK_Spin.interactable;
    if (ready && s.labels.TicketsText.text === formatTickets(s.machine.credits)) {
      return { after: s, won: s.machine.credits - (before.machine.credits - bet), bonusGames };
    }
    if (s.labels.Line1 && s.labels.Line1.active && /Pick a Batter \(3 Left\)/.test(s.labels.Line1.text)) {
      await pickBatters(page);
      ++bonusGames;
    }
    check(Date.now() < until, "the spin and what it started did not end");
    await new Promise((r) => setTimeout(r, 200));
  }
}

// Turns the phone: the page takes the new shape and the game follows it.
async function turn(page, viewport) {
  await page.setViewport(viewport);
}

// One spin by touch: the bet goes at once, the balance shown comes to what the machine holds,
// and what came on top of the bet is the spin's win. `whileSpinning` runs once the reels have
// started. Returns the state after it and whether it paid.
async function spinOnce(page, whileSpinning) {
  const before = await waitForButton(page, "CLICK_Spin");
  const bet = before.machine.betPerLine * before.machine.linesPlayed;
  await tap(page, "CLICK_Spin");
  const started = await waitFor("the reels to start", async () => {
    const s = await state(page);
    return s.machine.credits !== before.machine.credits ? s : null;
  });
  check(started.machine.credits === before.machine.credits - bet,
    `the spin took ${before.machine.credits - started.machine.credits}, not the bet of ${bet}`);
  if (whileSpinning) await whileSpinning();
  const after = await waitFor("the spin to end with the balance shown", async () => {
    const s = await state(page);
    const ready = s.buttons.CLICK_Spin && s.buttons.CLICK_Spin.interactable;
    return ready && s.labels.TicketsText.text === formatTickets(s.machine.credits) ? s : null;
  });
  const won = after.machine.credits - started.machine.credits;
  check(won === 0 || won === after.machine.lastWin, `the balance rose by ${won} but the last win shows ${after.machine.lastWin}`);
  return { after, won };
}

function check(ok, message) {
  if (!ok) throw new Error(message);
}

// Waits until a service worker serves the page and one version of the site is kept; returns the
// name of its cache.
async function siteKept(page) {
  return waitFor("the service worker to keep the site", () =>
    page.evaluate(async () => {
      if (!navigator.serviceWorker.controller) return null;
      const kept = (await caches.keys()).filter((n) => n.startsWith("velmora-"));
      return kept.length === 1 ? kept[0] : null;
    }).catch(() => null));  // the page is between two documents
}

// From the start of a load to a PLAY that answers a tap (the first-play offer opens, or the title
// fades into the game): the milliseconds to the title's PLAY taking presses and to its answer.
async function timeToPlay(page, load) {
  const start = Date.now();
  await load();
  await waitForButton(page, "BUTTON_CLICK_Play");
  const ready = Date.now() - start;
  await tap(page, "BUTTON_CLICK_Play");
  await waitFor("PLAY to answer", async () => {
    const s = await state(page);
    return s.scene === "Game" || (s.buttons.CLICK_Cancel && s.buttons.CLICK_Cancel.active);
  });
  return { ready, answered: Date.now() - start };
}

function noProblems(watch) {
  check(watch.problems.length === 0, `the page reported:\n  ${watch.problems.join("\n  ")}`);
}

const cases = {
  // The page loads without an error, reaches the title, and a tap on PLAY reaches the game; and
  // again as a returning player, whose splash is shorter. Prints how long each took.
  async loads({ browser, url }) {
    const { page, watch } = await openPage(browser);
    const start = Date.now();
    const first = await timeToPlay(page, async () => {
      await page.goto(url);
      await waitForScene(page, "Splash");
      console.log(`load to the first frame: ${Date.now() - start} ms`);
    });
    await intoGame(page);
    await siteKept(page);
    const returning = await timeToPlay(page, () => page.reload());
    await intoGame(page);
    for (const [who, t] of [["first visit", first], ["returning player", returning]]) {
      console.log(`${who}: load to PLAY taking presses ${t.ready} ms, to its answer ${t.answered} ms`);
    }
    noProblems(watch);
  },

  // After the first visit the service worker keeps the site: a reload with the network cut
  // (DevTools offline, and the server refusing too) reaches the title, and the game spins.
  async offline({ browser, url, served }) {
    const { page, watch } = await openPage(browser);
    await page.goto(`${url}index.html?seed=4`);
    await waitForScene(page, "Splash");
    await siteKept(page);
    await page.setOfflineMode(true);
    served.down = true;
    await page.reload();
    await playFromTitle(page);
    await spinOnce(page);
    noProblems(watch);
  },

  // A rebuilt site with another version is picked up: the page the old worker serves reloads
  // into the new version while it is still on the splash, and only the new version is kept.
  async update({ browser, url, siteDir }) {
    const { page, watch } = await openPage(browser);
    // A busy headless chromium (SwiftShader drawing 3 pixels a point, or a loaded machine) can
    // hold a worker's update back for a minute before it runs; at 1 pixel a point on a quiet
    // machine it runs at once. The wait for the new version allows for the minute.
    await page.setViewport({ ...phone, deviceScaleFactor: 1 });
    await page.goto(url);
    const old = await siteKept(page);
    // The next build, as far as a browser can tell: another page and a worker of another version.
    const rewrite = (file, from, to) => {
      const where = path.join(siteDir, file);
      const text = fs.readFileSync(where, "utf8");
      check(from.test(text), `${file} has nothing to rewrite`);
      fs.writeFileSync(where, text.replace(from, to));
    };
    rewrite("index.html", /<title>/, '<meta name="velmora-build" content="next">\n<title>');
    rewrite("sw.js", /const VERSION = "([0-9a-f]+)"/, 'const VERSION = "next$1"');
    await page.reload();
    await waitFor("the new version's page", () =>
      page.evaluate(() => document.querySelector('meta[name="velmora-build"]') !== null).catch(() => false), 150_000);
    const kept = await waitFor("only the new version to be kept", async () => {
      const name = await siteKept(page);
      return name !== old ? name : null;
    });
    check(kept === old.replace("velmora-", "velmora-next"), `the new version is kept as ${kept}`);
    await playFromTitle(page);
    noProblems(watch);
  },

  // Taps spin the reels, and the balance changes as the machine says.
  async spins({ browser, url }) {
    const { page, watch } = await openPage(browser);
    await page.goto(`${url}index.html`);
    await playFromTitle(page);
    let paid = 0;
    for (let i = 0; i < 3; ++i) paid += (await spinOnce(page)).won;
    check(paid > 0, "no spin paid: the win path went untested");
    noProblems(watch);
  },

  // A link's seed does not reach the player's game: the same saved game opened twice by the
  // same link deals two different first spins (a seed would deal the same win every time), and
  // each start says once on the console that the seed is not used.
  async seedIgnored({ browser, url }) {
    const link = `${url}index.html?seed=4`;
    const first = await openPage(browser, { realEntropy: true });
    await first.page.goto(link);
    await playFromTitle(first.page);
    const saved = await first.page.evaluate(() => localStorage.getItem("velmora.prefs"));
    const firstGrid = await spinGrid(first.page);
    await first.page.close();
    // The same saved game as the first start had before its spin.
    const second = await openPage(browser, { realEntropy: true, beforeLoad: plant, args: [saved] });
    await second.page.goto(link);
    await playFromTitle(second.page);
    const secondGrid = await spinGrid(second.page);
    check(JSON.stringify(firstGrid) !== JSON.stringify(secondGrid),
      `both starts dealt the grid ${JSON.stringify(firstGrid)}: the link's seed reached the player's game`);
    for (const { watch } of [first, second]) {
      const said = watch.lines.filter((l) => /seed 4 is not used/.test(l)).length;
      check(said === 1, `a start said ${said} times that the seed is not used, not once`);
      noProblems(watch);
    }
  },

  // The golden script gives the same dumps and status in the browser as natively.
  async golden({ browser, url, velmora }) {
    check(velmora, "golden needs --velmora, the native executable");
    const script = fs.readFileSync(path.join(here, "golden.vscript"), "utf8");
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-golden-"));
    let nativeStatus = 0;
    try {
      execFileSync(path.resolve(velmora), ["--headless", "--seed", "1", "--fresh-prefs", "--prefs", path.join(dir, "prefs.db"),
        "--script", path.join(here, "golden.vscript")], { cwd: dir, stdio: ["ignore", "ignore", "inherit"] });
    } catch (e) {
      if (typeof e.status !== "number") throw e;
      nativeStatus = e.status;
    }
    const { page, watch } = await openPage(browser);
    await page.goto(`${url}index.html?seed=1&script=${encodeURIComponent(script)}`);
    const end = await waitFor("SCRIPT END", () => watch.lines.find((l) => l.startsWith("SCRIPT END ")), 180_000);
    check(end === `SCRIPT END ${nativeStatus}`, `the browser's run ended with "${end}", the native one with status ${nativeStatus}`);
    const dumps = watch.lines.filter((l) => l.startsWith("DUMP "));
    const names = script.split("\n").map((l) => /^dump (\S+)/.exec(l.trim())).filter(Boolean).map((m) => m[1]);
    check(dumps.length === names.length, `the browser printed ${dumps.length} dumps, the script has ${names.length}`);
    for (const line of dumps) {
      const [, name, json] = /^DUMP (\S+) (.*)$/.exec(line);
      const browserDump = JSON.parse(json);
      const nativeDump = JSON.parse(fs.readFileSync(path.join(dir, name), "utf8"));
      const diff = firstDifference(nativeDump, browserDump, name);
      check(!diff, `${name}: the browser's dump differs from the native one at ${diff}`);
    }
    // The run holds what it is meant to: a paying line, free spins, the pick-a-batter game.
    const dump = (n) => JSON.parse(fs.readFileSync(path.join(dir, n), "utf8"));
    check(dump("line_win.json").machine.lastWin > 0, "line_win.json: no line paid");
    check(dump("free_spins_started.json").labels.FreeSpinsText.active, "free_spins_started.json: no free spins");
    check(/Pick a Batter/.test(dump("mini_game.json").labels.Line1.text), "mini_game.json: no pick-a-batter game");
    fs.rmSync(dir, { recursive: true, force: true });
  },

  // A reload keeps the balance and the settings.
  async reload({ browser, url }) {
    const { page, watch } = await openPage(browser);
    // The first spin starts nothing, so the saved game is plain.
    await page.goto(`${url}index.html`);
    await waitForScene(page, "Title Screen");
    await waitForButton(page, "BUTTON_CLICK_Options");
    await tap(page, "BUTTON_CLICK_Options");
    await waitForButton(page, "CLICK_Save");
    // The window ignores its switches until it has faded in (a second), though they flip.
    await new Promise((r) => setTimeout(r, 1500));
    await tap(page, "SELECT_Music");
    await tap(page, "CLICK_Save");
    await playFromTitle(page);
    const played = (await spinOnce(page)).after;
    check(played.prefs.Music === 0, `the music switch was not saved: ${JSON.stringify(played.prefs)}`);
    await page.reload();
    const after = await waitForScene(page, "Title Screen");
    for (const key of Object.keys(played.prefs)) {
      check(JSON.stringify(after.prefs[key]) === JSON.stringify(played.prefs[key]),
        `after a reload "${key}" is ${JSON.stringify(after.prefs[key])}, not ${JSON.stringify(played.prefs[key])}`);
    }
    noProblems(watch);
  },

  // A browser that refuses storage: the page says so once, and the game still plays.
  async refusedStorage({ browser, url }) {
    const { page, watch } = await openPage(browser, {
      beforeLoad: () => {
        Object.defineProperty(window, "localStorage", {
          get() { throw new DOMException("storage is switched off", "SecurityError"); },
        });
      },
    });
    await page.goto(`${url}index.html`);
    await playFromTitle(page);
    await spinOnce(page);
    const notice = await page.$eval("#notice", (n) => ({ shown: getComputedStyle(n).display !== "none", text: n.textContent }));
    check(notice.shown && /does not let Velmora keep your game/.test(notice.text), `no notice of the refused storage: ${JSON.stringify(notice)}`);
    const refusals = watch.problems.filter((p) => /does not keep the preferences/.test(p));
    check(refusals.length === 1, `the refusal was logged ${refusals.length} times, not once`);
    check(watch.problems.length === 1, `the page reported:\n  ${watch.problems.join("\n  ")}`);
  },

  // A saved game the page cannot read is kept aside, not overwritten; the game starts afresh
  // and leaving the page saves it.
  async unreadablePrefs({ browser, url }) {
    const broken = '{"Tamberlyn_credits": 123, "Mus';
    const { page, watch } = await openPage(browser, { beforeLoad: plant, args: [broken] });
    await page.goto(`${url}index.html`);
    await playFromTitle(page);
    const { after } = await spinOnce(page);
    await page.evaluate(() => window.dispatchEvent(new Event("pagehide")));
    const stored = await page.evaluate(() => ({
      saved: localStorage.getItem("velmora.prefs"),
      aside: localStorage.getItem("velmora.prefs.unreadable"),
    }));
    check(stored.aside === broken, `the unreadable text was not kept aside: ${JSON.stringify(stored.aside)}`);
    const saved = JSON.parse(stored.saved);
    check(saved.keys.Tamberlyn_credits === after.machine.credits,
      `leaving the page saved ${saved.keys.Tamberlyn_credits} tickets, not ${after.machine.credits}`);
    check(watch.problems.length === 1 && /cannot be read/.test(watch.problems[0]), `the page reported:\n  ${watch.problems.join("\n  ")}`);
  },

  // A whole game by touch on a phone held upright (entropy 214: the first spin pays a line and
  // starts the pick-a-batter game), then turned sideways while the reels run and back with a
  // window open: the page follows each turn, the game lays itself out for it and loses nothing.
  async portrait({ browser, url }) {
    const { page, watch } = await openPage(browser, { viewport: upright, entropy: 214 });
    await page.goto(`${url}index.html`);
    await waitForScene(page, "Title Screen");
    await expectCanvasFills(page, upright);
    await playFromTitle(page);
    await expectLaidOutFor(page, upright);
    const first = await spinWithFeatures(page);
    check(first.bonusGames === 1, `the first spin started ${first.bonusGames} pick-a-batter games, not one`);
    check(first.won > first.after.machine.betPerLine * 30, `the line and the three picks paid ${first.won} in all`);
    await expectLaidOutFor(page, upright);

    await spinOnce(page, () => turn(page, phone));
    await expectLaidOutFor(page, phone);

    await tap(page, "CLICK_Help");
    await waitForButton(page, "CLICK_PageOn");
    await turn(page, upright);
    await expectCanvasFills(page, upright);
    await tap(page, "CLICK_PageOn");
    await tap(page, "CLICK_Close");
    await waitFor("the help window to close", async () => ((await state(page)).buttons.CLICK_Close.active ? null : true));
    await expectLaidOutFor(page, upright);
    await spinOnce(page);
    noProblems(watch);
  },

  // Not a test (CTest does not run it): the game screen at rest, the game's own work per frame
  // (events, stage frame, drawing) and the page's frame interval, beside bench_game_frame.
  async frameTime({ browser, url }) {
    const { page } = await openPage(browser);
    await page.goto(`${url}index.html`);
    await playFromTitle(page);
    await new Promise((r) => setTimeout(r, 4000));
    const figures = await page.evaluate(async () => {
      const work = Module._velmora_frame_ms();
      const stamps = [];
      await new Promise((done) => {
        const tick = (t) => (stamps.push(t) < 121 ? requestAnimationFrame(tick) : done());
        requestAnimationFrame(tick);
      });
      return { work, interval: (stamps[stamps.length - 1] - stamps[0]) / (stamps.length - 1), pixels: [Module.canvas.width, Module.canvas.height] };
    });
    console.log(`game screen at rest, ${figures.pixels.join(" x ")} pixels: ${figures.work.toFixed(2)} ms of the game's work a frame, ` +
      `a frame every ${figures.interval.toFixed(2)} ms`);
  },
};

// Not a test (CTest does not run it): the README's pictures of the game on a phone, held upright
// and sideways, just after the paying second spin of a new game, at 2 pixels a point, into --out.
cases.phoneScreens = async ({ browser, url, out }) => {
  check(out, "phoneScreens needs --out, the folder for the pictures");
  for (const [name, viewport] of [["web_phone_portrait.png", upright], ["web_phone_landscape.png", phone]]) {
    const { page, watch } = await openPage(browser, { viewport: { ...viewport, deviceScaleFactor: 2 } });
    await page.goto(`${url}index.html`);
    await playFromTitle(page);
    await spinOnce(page);
    check((await spinOnce(page)).won > 0, "the second spin did not pay");
    await page.screenshot({ path: path.join(out, name) });
    console.log(path.join(out, name));
    noProblems(watch);
    await page.close();
  }
};

// The path of the first difference between two JSON values, or null when they are the same.
function firstDifference(a, b, at) {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null)) {
    return `${at}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
  }
  if (a === null || typeof a !== "object") return a === b ? null : `${at}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const k of keys) {
    const d = firstDifference(a[k], b[k], `${at}.${k}`);
    if (d) return d;
  }
  return null;
}

async function main() {
  const o = options(process.argv.slice(2));
  const run = cases[o.case];
  if (!run || !o.site) {
    console.error(`usage: node browser.mjs (${Object.keys(cases).join("|")}) --site DIR [--velmora EXE] [--chromium PATH] [--out DIR]`);
    process.exit(2);
  }
  // A copy of the site, which a case may rewrite as a new build would.
  const siteDir = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-site-"));
  fs.cpSync(o.site, siteDir, { recursive: true });
  const { server, served, url } = await serve(siteDir);
  const { browser, profile } = await launch(findChromium(o.chromium));
  try {
    await run({ browser, url, served, siteDir, velmora: o.velmora, out: o.out });
    console.log(`${o.case}: passed`);
  } catch (e) {
    console.error(`${o.case}: FAILED: ${e.message}`);
    if (lastPage) {
      const shot = path.join(os.tmpdir(), `velmora-web-${o.case}.png`);
      await lastPage.screenshot({ path: shot }).then(() => console.error(`what the page showed: ${shot}`), () => {});
    }
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(siteDir, { recursive: true, force: true });
  }
}

await main();
