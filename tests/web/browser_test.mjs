// The browser build played in Debian's headless chromium, by touch, as a returning player does:
// the title's Play, stage 1 solved with real drags between the cells' places, the clear and the
// result screen, progress kept across a reload of the page; and the page's layout checked
// against the headless build at the same moment (same windows, same cells, the cells drawn where
// the headless build places them).
//
//   node tests/web/browser_test.mjs --site build-web/site --game build/app/wattsome [--out DIR]
//
// --game is the desktop build of the same sources; --out keeps screenshots and dumps.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

import { serveFolder } from './static_server.mjs';
import { readPng } from './png.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const args = parseArgs(process.argv.slice(2));
const site = path.resolve(args.site || 'build-web/site');
const game = path.resolve(args.game || 'build/app/wattsome');
const out = path.resolve(args.out || fs.mkdtempSync(path.join(os.tmpdir(), 'wattsome-web-')));
const assets = path.join(repo, 'assets');
const viewport = { width: 480, height: 800 };
// Slow machines (two cores, software WebGL, the other tests running) still get there.
const patience = Number(process.env.WATTSOME_WEB_PATIENCE || 1) * 30000;

function parseArgs(list) {
  const o = {};
  for (let i = 0; i < list.length; i += 2) {
    if (!list[i].startsWith('--') || i + 1 >= list.length) usage(`bad argument ${list[i]}`);
    o[list[i].slice(2)] = list[i + 1];
  }
  return o;
}

function usage(why) {
  console.error(`browser test: ${why}\nusage: node browser_test.mjs --site DIR --game PROGRAM [--out DIR]`);
  process.exit(2);
}

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log(`ok: ${what}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- The returning player ----------------------------------------------------------------------

// The stored settings of a player who has played before and resumes at stage 1 of package 1, in
// the game's settings file format.
const returningPlayer = [
  'wattsome-settings\t1',
  'i\tPlayMapIndex\t1',
  'i\tPlayPackageIndex\t1',
  'end\t2',
  '',
].join('\n');

// The stored solution of a stage: wires between cells (96 units a cell), a double wire twice.
function storedSolution(pkg, stage) {
  const lines = fs.readFileSync(path.join(assets, 'map', String(pkg), `${stage}.map`), 'utf8')
    .split(/\r?\n/).map((l) => l.trim()).filter(Boolean);
  const drags = [];
  for (const line of lines) {
    const f = line.split('#').filter((s) => s !== ',' && s !== '').map(Number);
    if (f.length !== 5 || (f[0] !== 100 && f[0] !== 102)) continue;
    const wire = { from: [f[1] / 96, f[2] / 96], to: [f[3] / 96, f[4] / 96] };
    drags.push(wire);
    if (f[0] === 102) drags.push(wire);
  }
  if (drags.length === 0) throw new Error(`stage ${pkg}:${stage} has no stored solution`);
  return drags;
}

// --- Reading the page --------------------------------------------------------------------------

async function dump(page) {
  return page.evaluate(() => window.wattsome && window.wattsome.dump());
}

async function waitForDump(page, what, test) {
  const until = Date.now() + patience;
  let last = null;
  while (Date.now() < until) {
    last = await dump(page);
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last windows ${JSON.stringify(last && last.windows_visible)}`);
}

// Between a Quit and the fresh start the dump is empty.
const shows = (d, win) => (d.windows_visible || []).includes(win);

// World units (y up) to the page's CSS pixels: the canvas fills the window and the game's screen
// sits letterboxed in it with the visible area's proportions.
function toPage(d, [wx, wy]) {
  const [ox, oy] = d.visible_origin;
  const [vw, vh] = d.visible_size;
  const scale = Math.min(viewport.width / vw, viewport.height / vh);
  const bw = vw * scale, bh = vh * scale;
  const bx = (viewport.width - bw) / 2, by = (viewport.height - bh) / 2;
  return { x: bx + ((wx - ox) / vw) * bw, y: by + (1 - (wy - oy) / vh) * bh };
}

function centre(node) {
  const [x, y, w, h] = node.rect;
  return [x + w / 2, y + h / 2];
}

function nodesOf(d) {
  if (!Array.isArray(d.nodes)) throw new Error('the dump has no nodes list');
  return d.nodes;
}

function cellNode(d, x, y) {
  const n = nodesOf(d).find((c) => c.kind === 'cell' && c.name === `cell ${x},${y}`);
  if (!n) throw new Error(`no cell ${x},${y} in the dump's nodes`);
  return n;
}

function playButton(d) {
  const n = nodesOf(d).find((b) => b.window === 'UIFirstPage' && b.kind === 'button' &&
    /play/i.test(b.name));
  if (!n) throw new Error("no Play button among the title's nodes");
  return n;
}

const cellsOf = (d) => nodesOf(d).filter((n) => n.kind === 'cell');

// The settings file as IndexedDB holds it (emscripten's IDBFS: one database per mount point,
// one record per path).
async function storedSettings(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(new Error('IndexedDB /data cannot be opened'));
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/settings.txt');
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : '');
      get.onerror = () => reject(new Error('no settings record'));
    };
  }));
}

// --- Touch -------------------------------------------------------------------------------------

async function tap(page, p) {
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(50);
  await page.touchscreen.touchEnd();
}

async function drag(page, a, b, moves = 10) {
  await page.touchscreen.touchStart(a.x, a.y);
  await sleep(40);
  for (let i = 1; i <= moves; ++i) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / moves, a.y + ((b.y - a.y) * i) / moves);
    await sleep(20);
  }
  await page.touchscreen.touchEnd();
  await sleep(60);
}

// --- The headless build at the same moment ------------------------------------------------------

// Runs the desktop build on the same screen with the same returning player and the same touches
// (in world units), and returns its dump; with a window on SDL's offscreen driver it also takes
// the screenshot.
function referenceRun(playAt, windowed) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'wattsome-ref-'));
  fs.writeFileSync(path.join(data, 'settings.txt'), returningPlayer);
  const dumpFile = path.join(out, `reference${windowed ? '-window' : ''}.json`);
  const shot = path.join(out, 'reference.png');
  const script = [
    'wait 4.6',
    `tap ${playAt[0]} ${playAt[1]}`,
    'wait 2.5',
    `dump ${dumpFile}`,
    windowed ? `screenshot ${shot}` : '',
    'quit',
    '',
  ].join('\n');
  const scriptFile = path.join(data, 'script.txt');
  fs.writeFileSync(scriptFile, script);
  const argv = ['--data-dir', data, '--assets', assets, '--size', `${viewport.width}x${viewport.height}`,
    '--seed', '7', '--script', scriptFile];
  if (!windowed) argv.unshift('--headless');
  execFileSync(game, argv, {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
  });
  fs.rmSync(data, { recursive: true, force: true });
  return { dump: JSON.parse(fs.readFileSync(dumpFile, 'utf8')), shot };
}

function sameLayout(webDump, refDump, when) {
  check(JSON.stringify(webDump.windows_visible) === JSON.stringify(refDump.windows_visible),
    `${when}: the same windows as the headless build (${webDump.windows_visible.join(', ')})`);
  const key = (c) => `${c.x},${c.y},${c.type},${c.number}`;
  check(JSON.stringify(webDump.board.cells.map(key)) === JSON.stringify(refDump.board.cells.map(key)),
    `${when}: the same cells as the headless build`);
  const far = cellsOf(webDump).filter((n) => {
    const r = cellsOf(refDump).find((m) => m.name === n.name);
    return !r || n.rect.some((v, i) => Math.abs(v - r.rect[i]) > 0.5);
  });
  check(far.length === 0 && cellsOf(webDump).length === cellsOf(refDump).length,
    `${when}: every cell at the headless build's place`);
}

// The page's screenshot shows each cell where the window build draws it: the average colour of
// the middle of every cell agrees between the two pictures.
function sameCellsDrawn(webShot, refShot, d) {
  const a = readPng(webShot), b = readPng(refShot);
  for (const n of cellsOf(d)) {
    const p = toPage(d, centre(n));
    const half = Math.max(3, Math.round(((n.rect[2] / d.visible_size[0]) * viewport.width) / 6));
    const ca = meanColour(a, p, half), cb = meanColour(b, p, half);
    const distance = Math.max(...ca.map((v, i) => Math.abs(v - cb[i])));
    check(distance < 48, `${n.name} drawn alike in the page and the window (${ca} vs ${cb})`);
  }
}

function meanColour(img, p, half) {
  const sum = [0, 0, 0];
  let count = 0;
  for (let y = Math.round(p.y) - half; y <= Math.round(p.y) + half; ++y) {
    for (let x = Math.round(p.x) - half; x <= Math.round(p.x) + half; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const i = (y * img.width + x) * 4;
      for (let c = 0; c < 3; ++c) sum[c] += img.pixels[i + c];
      ++count;
    }
  }
  return sum.map((s) => Math.round(s / Math.max(1, count)));
}

// A wide window shows the same portrait screen, whole and centred, with bars at the sides.
async function checkLetterbox(page, before) {
  const wide = { width: 1000, height: 640 };
  // The same touch and mobile settings: changing them would make puppeteer reload the page.
  await page.setViewport({ ...wide, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await sleep(1000);
  const file = path.join(out, 'page-wide.png');
  await page.screenshot({ path: file });
  const d = await dump(page);
  check(JSON.stringify(d.visible_size) === JSON.stringify(before.visible_size),
    'a wider window keeps the visible area');
  const img = readPng(file);
  const boxWidth = (wide.height * before.visible_size[0]) / before.visible_size[1];
  const left = Math.floor((wide.width - boxWidth) / 2);
  const dark = (x) => meanColour(img, { x, y: wide.height / 2 }, 2).every((v) => v < 8);
  check(dark(4) && dark(left - 4) && dark(wide.width - 5) && dark(wide.width - left + 3),
    'bars beside the screen in a wide window');
  const inside = [left + 6, wide.width / 2, wide.width - left - 7].filter((x) => !dark(x));
  check(inside.length === 3, 'the screen fills the middle of a wide window, edge to edge');
  await page.setViewport({ ...viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await sleep(500);
}

// The quit question's two buttons, as the player sees them: Quit on the left, Stay on the right.
function askButtons(d) {
  const buttons = nodesOf(d).filter((n) => n.window === 'UIAskBox' && n.kind === 'button')
    .sort((a, b) => a.rect[0] - b.rect[0]);
  if (buttons.length !== 2) throw new Error(`the quit question shows ${buttons.length} buttons, not 2`);
  return { quit: buttons[0], stay: buttons[1] };
}

// The browser's back and Escape are the back key; the mouse is a finger too; the quit question's
// Quit starts the game afresh at its title (a page cannot close itself), the progress kept.
async function checkBackAndQuit(page, stars) {
  const asking = (x) => shows(x, 'UIAskBox') && x.ask_box_type !== null && x.input_ready;
  await page.goBack();
  let d = await waitForDump(page, 'the quit question after the browser\'s back', asking);
  check(page.url().startsWith('http://127.0.0.1'), "the browser's back opens the quit question and stays on the page");
  const stay = toPage(d, centre(askButtons(d).stay));
  await page.mouse.click(stay.x, stay.y);
  d = await waitForDump(page, 'the question closed by a mouse click on Stay', (x) => !shows(x, 'UIAskBox'));
  check(shows(d, 'UIFirstPage'), 'a mouse click on Stay keeps the title');
  const before = d.time;
  await page.keyboard.press('Escape');
  d = await waitForDump(page, 'the quit question after Escape', asking);
  check(true, 'Escape opens the quit question');
  await tap(page, toPage(d, centre(askButtons(d).quit)));
  d = await waitForDump(page, 'a fresh title after Quit', (x) =>
    shows(x, 'UIFirstPage') && !shows(x, 'UIAskBox') && x.time < before);
  check(d.records['1'][0] === stars, 'Quit starts the game afresh at its title, the stars kept');
}

// The title's Support hands a mailto: link to the browser (through an anchor, which leaves the
// page where it is); the page records what it was handed.
async function checkSupportMail(page) {
  const d = await waitForDump(page, 'the title ready again', (x) =>
    shows(x, 'UIFirstPage') && x.input_ready && !x.title_starting);
  const support = nodesOf(d).find((n) => n.window === 'UIFirstPage' && /support/i.test(n.name));
  if (!support) throw new Error("no Support among the title's nodes");
  await tap(page, toPage(d, centre(support)));
  const until = Date.now() + patience;
  let links = [];
  while (Date.now() < until && links.length === 0) {
    await sleep(100);
    links = await page.evaluate(() => window.handedLinks);
  }
  check(links.length === 1 && links[0].startsWith('mailto:support@wattsome.example?subject='),
    `Support opens the mail through the browser (${links[0]})`);
  check(page.url().startsWith('http://127.0.0.1'), 'the page stays where it is');
}

// --- The run -----------------------------------------------------------------------------------

async function openGame(browser, { seed }) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  const consoleLines = [];
  const errors = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  // Links handed to the browser's mail program are recorded instead of followed.
  await page.evaluateOnNewDocument(() => {
    window.handedLinks = [];
    HTMLAnchorElement.prototype.click = function () { window.handedLinks.push(this.href); };
  });
  if (seed) {
    await page.evaluateOnNewDocument((settings) => {
      window.wattsomeBeforeStart = (FS, dir) => {
        const file = `${dir}/settings.txt`;
        if (!FS.analyzePath(file).exists) FS.writeFile(file, settings);
      };
    }, returningPlayer);
  }
  return { page, consoleLines, errors };
}

async function waitForGame(page) {
  await page.waitForFunction('window.wattsome && window.wattsome.ready', { timeout: patience });
  return page.evaluate(() => window.wattsome.firstFrameMs);
}

async function main() {
  for (const f of [path.join(site, 'index.html'), path.join(site, 'wattsome.wasm'), game])
    if (!fs.existsSync(f)) usage(`${f} is missing (build it first)`);
  fs.mkdirSync(out, { recursive: true });
  const server = await serveFolder(site);
  const flags = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--no-first-run', '--no-default-browser-check',
    '--disable-features=Translate,MediaRouter,OptimizationHints'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: flags,
  });
  try {
    const { page, consoleLines, errors } = await openGame(browser, { seed: true });
    await page.goto(server.url, { waitUntil: 'load', timeout: patience });
    const firstFrame = await waitForGame(page);
    console.log(`first frame ${Math.round(firstFrame)} ms after navigation`);

    let d = await waitForDump(page, 'the title, ready for Play', (x) =>
      shows(x, 'UIFirstPage') && x.input_ready && !x.title_starting);
    check(d.package === 1 && d.stage === 1, 'a returning player at stage 1 of package 1');
    const play = playButton(d);
    await tap(page, toPage(d, centre(play)));
    d = await waitForDump(page, 'stage 1 after Play', (x) =>
      shows(x, 'UIMainHud') && x.input_ready && x.board.cells.length > 0 && x.now_level === 1);
    check(!d.board.clear, 'Play by touch opens stage 1, not yet solved');
    await sleep(1500);  // the entry's actions settle, as in the reference run
    d = await dump(page);
    const webShot = path.join(out, 'page-stage1.png');
    await page.screenshot({ path: webShot });
    fs.writeFileSync(path.join(out, 'page-stage1.json'), JSON.stringify(d, null, 1));

    const ref = referenceRun(centre(play), false);
    sameLayout(d, ref.dump, 'stage 1');
    const refWindow = referenceRun(centre(play), true);
    sameCellsDrawn(webShot, refWindow.shot, d);

    for (const wire of storedSolution(1, 1)) {
      const a = toPage(d, centre(cellNode(d, ...wire.from)));
      const b = toPage(d, centre(cellNode(d, ...wire.to)));
      await drag(page, a, b);
    }
    d = await waitForDump(page, 'the clear', (x) => x.board.clear);
    check(d.board.clear && d.board.wires.length > 0, 'touch drags solve stage 1');
    d = await waitForDump(page, 'the result screen', (x) => shows(x, 'UIGameResult'));
    check(d.records['1'][0] > 0, `the result screen shows, stage 1 has ${d.records['1'][0]} stars`);
    const stars = d.records['1'][0];
    await page.screenshot({ path: path.join(out, 'page-result.png') });
    check(d.sounds.length > 0, `sounds were played (${d.sounds.length})`);
    const audio = await page.evaluate(() =>
      window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(audio === 'running', `the page's audio runs (${audio})`);
    const records = consoleLines.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
    check(records.some((r) => r.call === 'fnNotification') && records.some((r) => r.event),
      `reminders and analytics reach the console as JSON lines (${records.length})`);

    // Written through: the settings file in IndexedDB holds the clear before the page goes.
    await page.waitForFunction('window.wattsome.saved()', { timeout: patience });
    const stored = await storedSettings(page);
    check(/\tPlayMapIndex\t2\n/.test(stored), 'the clear reached IndexedDB before the page was left');
    await page.reload({ waitUntil: 'load', timeout: patience });
    await waitForGame(page);
    d = await waitForDump(page, 'the title after the reload', (x) =>
      shows(x, 'UIFirstPage') && x.input_ready && !x.title_starting);
    check(d.records['1'][0] === stars, `after a reload stage 1 still has ${stars} stars`);
    check(d.settings.PlayMapIndex >= 1, `the resume point was kept (${d.settings.PlayMapIndex})`);
    await checkLetterbox(page, d);
    await checkBackAndQuit(page, stars);
    await checkSupportMail(page);
    check(errors.length === 0, `no errors in the page${errors.length ? ': ' + errors.join('; ') : ''}`);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`browser test passed (pictures and dumps in ${out})`);
}

main().catch((e) => {
  console.error(`browser test FAILED: ${e.message}`);
  process.exit(1);
});
