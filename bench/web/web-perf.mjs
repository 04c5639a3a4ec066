// The page against its floor (floor/ beside it: an empty WebGL canvas on the same page that clears and
// presents every animation frame), in one headless Chromium, the two taken in turn for each run, each in a
// fresh profile. Prints the medians as a table; --markdown FILE writes it as Markdown too; --only idle takes
// the figures left alone (and the first frame) without the drag and the hidden tab.
//   node web-perf.mjs [--root build-web] [--runs 3] [--idle 30] [--hidden 5] [--drag-frames 120] [--markdown FILE]
//                     [--only idle]
//   node web-perf.mjs --first-only 1 [--runs 9]     only the first frame and the sizes (a few seconds a run)
// Run by tools/web-perf.sh, which builds the page first.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {createRequire} from 'node:module';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const options = parseOptions(process.argv.slice(2), {
  root: path.resolve(here, '../../build-web'), runs: 3, idle: 30, hidden: 5, 'drag-frames': 120, markdown: '', 'first-only': 0,
  only: '',
});
if (!['', 'idle'].includes(options.only)) {
  console.error(`web-perf: unknown part ${options.only} (known: idle)`);
  process.exit(2);
}
const idleOnly = options.only === 'idle';
// The browser tests' own copy of puppeteer-core (tools/web.sh installs it).
const puppeteer = (await import(createRequire(path.resolve(here, '../../tests/web/package.json')).resolve('puppeteer-core'))).default;
const phone = {width: 540, height: 960, deviceScaleFactor: 1, hasTouch: true, isMobile: true};
const mark = 'orvane-board-frame';

function parseOptions(args, defaults) {
  const parsed = {...defaults};
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i].replace(/^--/, '');
    if (!(name in defaults) || args[i + 1] === undefined) {
      console.error(`web-perf: unknown option ${args[i]} (known: ${Object.keys(defaults).join(', ')})`);
      process.exit(2);
    }
    parsed[name] = typeof defaults[name] === 'number' ? Number(args[i + 1]) : args[i + 1];
  }
  return parsed;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// A plain static server of the built folder on a free loopback port.
function serve(root) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.wav': 'audio/wav',
    '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  const server = http.createServer((request, answer) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    fs.readFile(file, (error, bytes) => {
      if (error) return answer.writeHead(404).end();
      answer.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'}).end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({server, base: `http://127.0.0.1:${server.address().port}/`})));
}

const gzipSize = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
const filesUnder = (folder) => fs.readdirSync(folder, {recursive: true}).map((name) => path.join(folder, name))
  .filter((file) => fs.statSync(file).isFile());

// Counts the animation frames that draw: a task that clears a WebGL canvas is one frame presented.
function countPresents() {
  window.orvanePresents = 0;
  let inTask = false;
  for (const type of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const clear = type.prototype.clear;
    type.prototype.clear = function (...args) {
      if (!inTask) {
        inTask = true;
        ++window.orvanePresents;
        queueMicrotask(() => { inTask = false; });
      }
      return clear.apply(this, args);
    };
  }
}

class Session {
  constructor(browser, base, kind) { Object.assign(this, {browser, base, kind}); }

  async open() {
    this.browserCdp = await this.browser.target().createCDPSession();
    this.context = await this.browser.createBrowserContext();
    await this.load();
  }

  async load() {
    this.page = await this.context.newPage();
    await this.page.setViewport(phone);
    await this.page.evaluateOnNewDocument(countPresents);
    this.cdp = await this.page.createCDPSession();
    await this.cdp.send('Performance.enable');
    await this.page.goto(this.base + (this.kind === 'game' ? '?seed=7&lang=en' : 'floor/'));
    await this.page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, {timeout: 60000}, mark);
  }

  // Milliseconds from the navigation to the first frame of the board, and the files fetched before it.
  async firstFrame() {
    return this.page.evaluate((name) => {
      const at = performance.getEntriesByName(name)[0].startTime;
      const fetched = performance.getEntriesByType('resource').filter((entry) => entry.startTime <= at).map((entry) => entry.name);
      return {at, fetched: [location.href, ...fetched]};
    }, mark);
  }

  // CPU seconds of the page's main thread (not the time its tasks took, which counts waits on the GPU).
  async taskSeconds() {
    const {metrics} = await this.cdp.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'ThreadTime').value;
  }

  // CPU seconds of the whole browser: its processes, the GPU's (which draws in software here) included.
  async browserSeconds() {
    const {processInfo} = await this.browserCdp.send('SystemInfo.getProcessInfo');
    return processInfo.reduce((total, process) => total + process.cpuTime, 0);
  }

  presents() { return this.page.evaluate(() => window.orvanePresents); }
  probe() { return this.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._orvane_page_probe()))); }

  // Main-thread and browser CPU over the next seconds, as shares of a core, and the frames drawn in them.
  async quiet(seconds) {
    const [cpu, browser, frames] = [await this.taskSeconds(), await this.browserSeconds(), await this.presents()];
    await pause(seconds * 1000);
    return {cpu: (await this.taskSeconds() - cpu) / seconds, browser: (await this.browserSeconds() - browser) / seconds,
      frames: await this.presents() - frames};
  }

  // Where a finger presses to lift a block: the game's first block, the middle of the floor's canvas.
  async pressPoint() {
    if (this.kind === 'floor') return [phone.width / 2, phone.height / 2];
    const state = await this.probe();
    return state.cells[state.board.findIndex((cell) => cell !== null)];
  }

  touch(type, points) { return this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points.map(([x, y]) => ({x, y, id: 1}))}); }

  // Main-thread milliseconds per frame drawn while a finger drags a block round a circle, one move a frame.
  async drag(frames) {
    const [x, y] = await this.pressPoint();
    const radius = 60;
    await this.touch('touchStart', [[x, y]]);
    await pause(100);
    const [cpu, drawn] = [await this.taskSeconds(), await this.presents()];
    for (let i = 1; i <= frames; ++i) {
      const angle = (2 * Math.PI * i) / 60;
      await this.touch('touchMove', [[x + radius * Math.sin(angle), y - radius + radius * Math.cos(angle)]]);
      await this.page.evaluate(() => new Promise(requestAnimationFrame));
    }
    const result = {ms: (1000 * (await this.taskSeconds() - cpu)) / Math.max(1, await this.presents() - drawn)};
    await this.touch('touchEnd', []);
    return result;
  }

  // Frames drawn while the tab is hidden behind another one.
  async hidden(seconds) {
    const cover = await this.context.newPage();
    await cover.bringToFront();
    await this.page.waitForFunction(() => document.hidden, {timeout: 5000});
    const {frames} = await this.quiet(seconds);
    await cover.close();
    await this.page.bringToFront();
    return frames;
  }

  // Follows the tutorial's hand with a finger until the tutorial ends, then loads the page again: the
  // returning player's start.
  async finishTutorial() {
    for (let step = 0; step < 20; ++step) {
      const state = await this.probe();
      if (!state.tutorial) break;
      if (!state.hand) { await pause(200); continue; }
      const to = state.hand.drag ? state.hand.release : state.hand.from;
      await this.touch('touchStart', [state.hand.from]);
      for (let i = 1; i <= 8; ++i) {
        await pause(30);
        const at = state.hand.from.map((from, axis) => from + ((to[axis] - from) * i) / 8);
        await this.touch('touchMove', [at]);
      }
      await this.touch('touchEnd', []);
      await pause(1500);
    }
    if ((await this.probe()).tutorial) throw new Error('web-perf: the tutorial did not end');
    await pause(1000);  // the turn's save reaches the browser's storage
    await this.page.close();
    await this.load();
  }
}

async function measure(browser, base, kind) {
  const session = new Session(browser, base, kind);
  await session.open();
  const {at, fetched} = await session.firstFrame();
  if (options['first-only']) {
    await session.context.close();
    return {first: at, fetched};
  }
  await pause(2000);
  const idleNew = await session.quiet(options.idle);
  let [drag, hiddenFrames] = [{ms: NaN}, NaN];
  if (!idleOnly) {
    drag = await session.drag(options['drag-frames']);
    await pause(1000);
    hiddenFrames = await session.hidden(options.hidden);
  }
  let idleReturning = null;
  if (kind === 'game') {
    await session.finishTutorial();
    await pause(2000);
    idleReturning = await session.quiet(options.idle);
  }
  await session.context.close();
  return {first: at, fetched, idleNew, idleReturning, drag: drag.ms, hiddenFrames};
}

function sizes(root, kind, fetched) {
  const folder = kind === 'game' ? root : path.join(root, 'floor');
  const all = filesUnder(folder).filter((file) => kind === 'floor' || !file.startsWith(path.join(root, 'floor') + path.sep));
  const before = new Set(fetched.map((url) => {
    const name = decodeURIComponent(new URL(url).pathname);
    return path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  }));
  const sum = (files) => files.reduce((total, file) => total + gzipSize(file), 0);
  return {before: sum([...before].filter((file) => fs.existsSync(file))), all: sum(all)};
}

const {server, base} = await serve(path.resolve(options.root));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const results = {game: [], floor: []};
try {
  for (let run = 0; run < options.runs; ++run) {
    for (const kind of run % 2 ? ['floor', 'game'] : ['game', 'floor']) {
      const result = await measure(browser, base, kind);
      results[kind].push(result);
      if (options['first-only']) console.error(`web-perf: run ${run + 1} ${kind}: first frame ${result.first.toFixed(0)} ms`);
      else console.error(`web-perf: run ${run + 1} ${kind}: first frame ${result.first.toFixed(0)} ms, ` +
        (idleOnly ? '' : `drag ${result.drag.toFixed(2)} ms a frame, hidden ${result.hiddenFrames} frames, `) +
        `idle ${(100 * result.idleNew.cpu).toFixed(2)} % (${result.idleNew.frames} frames)`);
    }
  }
} finally {
  await browser.close();
  server.close();
}

const pick = (kind, get) => median(results[kind].map(get));
const mib = (bytes) => (bytes / 2 ** 20).toFixed(2) + ' MiB';
const size = {game: sizes(options.root, 'game', results.game[0].fetched), floor: sizes(options.root, 'floor', results.floor[0].fetched)};
const rows = [
  ['navigation to the first frame of the board', 'ms', (r) => r.first, (v) => v.toFixed(0), '≤ 3 × floor', (g, f) => g <= 3 * f],
  ['main-thread CPU a frame drawn, a block dragged by touch', 'ms', (r) => r.drag, (v) => v.toFixed(2), '≤ 2 × floor', (g, f) => g <= 2 * f],
  [`main-thread CPU left alone ${options.idle} s, new profile (tutorial hand)`, '% of a core', (r) => 100 * r.idleNew.cpu, (v) => v.toFixed(2), '≤ 1 %', (g) => g <= 1],
  ['the browser\'s CPU then, all its processes', '% of a core', (r) => 100 * r.idleNew.browser, (v) => v.toFixed(1), '', null],
  [`frames drawn left alone ${options.idle} s, new profile`, 'frames', (r) => r.idleNew.frames, (v) => v.toFixed(0), '', null],
  [`main-thread CPU left alone ${options.idle} s, returning profile`, '% of a core', (r) => 100 * (r.idleReturning ?? r.idleNew).cpu, (v) => v.toFixed(2), '≤ 1 %', (g) => g <= 1],
  ['the browser\'s CPU then, all its processes', '% of a core', (r) => 100 * (r.idleReturning ?? r.idleNew).browser, (v) => v.toFixed(1), '', null],
  [`frames drawn left alone ${options.idle} s, returning profile`, 'frames', (r) => (r.idleReturning ?? r.idleNew).frames, (v) => v.toFixed(0), '', null],
  ['frames drawn while hidden', 'frames', (r) => r.hiddenFrames, (v) => v.toFixed(0), '0', (g) => g === 0],
].slice(0, options['first-only'] ? 1 : undefined).filter(([, , get]) => !Number.isNaN(get(results.game[0])))
  .map(([figure, unit, get, show, goal, met]) => {
  const [game, floor] = [pick('game', get), pick('floor', get)];
  return [`${figure} (${unit})`, show(floor), show(game), floor ? (game / floor).toFixed(2) : '–', goal, met ? (met(game, floor) ? 'met' : 'missed') : ''];
});
rows.push(['gzip before the first frame', mib(size.floor.before), mib(size.game.before), (size.game.before / size.floor.before).toFixed(0),
  '≤ 3 MiB', size.game.before <= 3 * 2 ** 20 ? 'met' : 'missed']);
rows.push(['gzip of all the files', mib(size.floor.all), mib(size.game.all), (size.game.all / size.floor.all).toFixed(0), '', '']);

const header = ['figure', 'floor', 'game', 'ratio', 'goal', ''];
const widths = header.map((_, column) => Math.max(...[header, ...rows].map((row) => String(row[column]).length)));
const line = (row) => row.map((cell, column) => String(cell).padEnd(widths[column])).join('  ').trimEnd();
console.log(`medians of ${options.runs} runs, headless Chromium, ${phone.width} x ${phone.height} touch`);
console.log([line(header), ...rows.map(line)].join('\n'));
if (options.markdown) {
  const row = (cells) => `| ${cells.join(' | ')} |`;
  fs.writeFileSync(options.markdown, [row(header), row(header.map(() => '---')), ...rows.map(row)].join('\n') + '\n');
}
