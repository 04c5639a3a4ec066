// Helpers of the browser tests: one headless Chromium for a test file, a loopback server of the built page,
// fresh profiles, the page's probe, and fingers.
import {after, before} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const phone = {width: 540, height: 960, deviceScaleFactor: 1, hasTouch: true, isMobile: true};
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.wav': 'audio/wav',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
export let browser;
export let base = process.env.WEB_URL;
let server;
// Files the server answers with other contents (a new build of the page).
export const overrides = new Map();

// A plain static server of the built page on a free loopback port.
function serve(root) {
  return new Promise((resolve) => {
    server = http.createServer((request, answer) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
      if (!file.startsWith(path.resolve(root))) return answer.writeHead(403).end();
      const type = {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'};
      const key = '/' + path.relative(root, file);
      if (overrides.has(key)) return answer.writeHead(200, type).end(overrides.get(key)(fs.readFileSync(file)));
      fs.readFile(file, (error, bytes) => {
        if (error) return answer.writeHead(404).end();
        answer.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'}).end(bytes);
      });
    });
    server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}/`));
  });
}

before(async () => {
  base ??= await serve(path.resolve(process.env.WEB_ROOT ?? new URL('../../build-web', import.meta.url).pathname));
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox cannot start as root (CI's containers).
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh profile (its own storage) with a page in it, its console gathered.
// prepare(page) runs before the page loads (to break the browser's storage).
// shared: in the browser's own profile rather than a fresh incognito one (Chromium installs no page from
// an incognito profile).
export async function open(query = '', {viewport = phone, timeout = 30000, prepare = null, shared = false} = {}) {
  const context = shared ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('pageerror: ' + error.message));
  if (prepare) await prepare(page);
  await start(page, base + query, false, timeout);
  return {context, page};
}

export async function start(page, url, reload = false, timeout = 30000) {
  if (reload) await page.reload();
  else await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.started !== undefined, {timeout});
  assert.equal(await page.evaluate(() => document.documentElement.dataset.started), '0', page.lines.join('\n'));
}

export const probe = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._orvane_page_probe())));
export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function until(page, check, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await probe(page);
    if (check(state)) return state;
    if (Date.now() > end) assert.fail(`${what} did not happen; the page shows ${JSON.stringify(state)}\n${page.lines.join('\n')}`);
    await pause(100);
  }
}

// A finger pressing at from, moving in steps to to and lifting, as a phone sends it.
export async function touchDrag(page, from, to, steps = 8) {
  const cdp = await page.createCDPSession();
  const point = ([x, y]) => [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(from)});
  for (let i = 1; i <= steps && (from[0] !== to[0] || from[1] !== to[1]); ++i) {
    await pause(30);
    const at = [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(at)});
  }
  await pause(30);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// Follows the tutorial's hand with a finger until the tutorial ends; a step whose board is still moving
// may not take the finger yet, so each is tried again while its hand stays.
export async function followTutorial(page) {
  for (let step = 0; step < 12; ++step) {
    const state = await until(page, (s) => !s.tutorial || s.hand, 'a tutorial hand');
    if (!state.tutorial) return step;
    const hand = state.hand;
    const moved = (s) => !s.tutorial || JSON.stringify(s.hand) !== JSON.stringify(hand);
    for (let attempt = 0; ; ++attempt) {
      if (hand.drag) await touchDrag(page, hand.from, hand.release);
      else await touchDrag(page, hand.from, hand.from);
      const end = Date.now() + 1500;
      while (Date.now() < end && !moved(await probe(page))) await pause(100);
      if (moved(await probe(page))) break;
      if (attempt === 4) assert.fail(`the tutorial's step ${step} did not take the finger: ${JSON.stringify(await probe(page))}`);
    }
  }
  assert.fail('the tutorial did not end in 12 steps');
}

// Gathers every text the page draws until stopped (a toast shows for a moment only).
export function watchTexts(page) {
  const watch = {texts: new Set(), running: true, stop: () => { watch.running = false; }};
  (async () => {
    while (watch.running) {
      for (const text of (await probe(page).catch(() => ({texts: []}))).texts) watch.texts.add(text);
      await pause(50);
    }
  })();
  return watch;
}

// Drags a block to an empty cell, trying cells until the board takes the move.
export async function moveSomeBlock(page) {
  const state = await probe(page);
  const from = state.board.findIndex((cell) => cell !== null);
  for (let to = 24; to >= 0; --to) {
    if (state.board[to] !== null) continue;
    const [x, y] = state.cells[to];
    await touchDrag(page, state.cells[from], [x - state.lift[0], y - state.lift[1]]);
    await pause(800);
    if (JSON.stringify((await probe(page)).board) !== JSON.stringify(state.board)) return;
  }
  assert.fail('no block could be moved');
}

export const settledBoard = async (page) => {
  let last = null;
  for (let i = 0; i < 50; ++i) {
    const state = await probe(page);
    const board = JSON.stringify(state.board);
    if (board === last) return state;
    last = board;
    await pause(300);
  }
  assert.fail('the board did not settle');
};
