// The page as a phone app: touch that never moves the page, a second finger, a screen that turns and
// resizes, the safe areas, hiding and coming back, the back gesture, one game a profile, starting offline,
// installing, an update of the files, the share, and the language of a first start.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {base, browser, followTutorial, moveSomeBlock, open, overrides, pause, probe, settledBoard, start, touchDrag, until, watchTexts} from './helpers.mjs';

const phoneSized = {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const landscape = {...phoneSized, width: 844, height: 390, isLandscape: true};

async function touches(page, steps) {
  const cdp = await page.createCDPSession();
  for (const [type, points] of steps) {
    await cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], i) => ({x, y, id: i + 1, radiusX: 4, radiusY: 4, force: 1})),
    });
    await pause(40);
  }
  await cdp.detach();
}

describe('touch', () => {
  test('never scrolls, zooms, selects or opens a menu, and a second finger is ignored while one drags', async () => {
    const {context, page} = await open('?seed=7', {viewport: phoneSized});
    await page.evaluate(() => {
      window.menus = 0;
      document.addEventListener('contextmenu', (event) => { if (!event.defaultPrevented) ++window.menus; });
    });
    const state = await until(page, (s) => s.hand, 'the first tutorial step');
    const {from, release} = state.hand;
    const other = state.cells[2];
    await settledBoard(page);
    // Finger 1 drags the block; finger 2 lands and lifts on another cell in the middle of it (a touch
    // list without it lifts it).
    const mid = [(from[0] + release[0]) / 2, (from[1] + release[1]) / 2];
    await touches(page, [
      ['touchStart', [from]], ['touchMove', [mid]], ['touchStart', [mid, other]], ['touchMove', [mid, [other[0], other[1] + 200]]],
      ['touchMove', [mid]], ['touchMove', [release]], ['touchEnd', []],
    ]);
    await until(page, (s) => JSON.stringify(s.hand) !== JSON.stringify(state.hand), 'the step to end with finger 1');
    // A long press, and a finger swept up the page as if to scroll or pull it down.
    await touches(page, [['touchStart', [other]], ...Array(15).fill(['touchMove', [other]]), ['touchEnd', []]]);
    await touches(page, [['touchStart', [[200, 100]]], ['touchMove', [[200, 400]]], ['touchMove', [[200, 800]]], ['touchEnd', []]]);
    const page_ = await page.evaluate(() => ({
      x: scrollX, y: scrollY, zoom: visualViewport.scale, menus: window.menus, selected: String(getSelection()),
      touchAction: getComputedStyle(Module.canvas).touchAction,
    }));
    assert.deepEqual(page_, {x: 0, y: 0, zoom: 1, menus: 0, selected: '', touchAction: 'none'});
    await context.close();
  });
});

// The page as shown, one pixel a CSS pixel (the comparisons need no more).
const shot = async (page) => {
  const {width, height} = page.viewport();
  return page.screenshot({encoding: 'base64', optimizeForSpeed: true, clip: {x: 0, y: 0, width, height, scale: 1 / 3}});
};

// The share of pixels (0..1) that differ by more than a little between two screenshots of one size, counted
// in the page (which decodes the PNGs).
function difference(page, a, b) {
  return page.evaluate(async (a, b) => {
    const decode = async (png) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differ = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      if (Math.abs(x.data[i] - y.data[i]) + Math.abs(x.data[i + 1] - y.data[i + 1]) + Math.abs(x.data[i + 2] - y.data[i + 2]) > 48) ++differ;
    }
    return differ / (x.width * x.height);
  }, a, b);
}

// What a fresh page of the same seed draws whole at that size, at the tutorial's first step (made once a size).
const freshShots = new Map();
function freshShot(query, viewport) {
  const key = JSON.stringify([query, viewport]);
  if (!freshShots.has(key)) freshShots.set(key, drawnWhole(query, viewport));
  return freshShots.get(key);
}

async function drawnWhole(query, viewport) {
  const {context, page} = await open(query, {viewport});
  await until(page, (s) => s.hand, 'the first tutorial step');
  await settledBoard(page);
  const whole = await shot(page);
  await context.close();
  return whole;
}

// The canvas against the visual viewport, the page's scroll, and the drawing buffer against the canvas's size.
const layout = (page) => page.evaluate(() => {
  const box = Module.canvas.getBoundingClientRect();
  return {box: [box.left, box.top, box.width, box.height], view: [visualViewport.width, visualViewport.height],
          scroll: [scrollX, scrollY], buffer: [Module.canvas.width, Module.canvas.height],
          wanted: [Math.round(box.width * devicePixelRatio), Math.round(box.height * devicePixelRatio)]};
});

describe('a screen that fits', () => {
  // Each case ends at the tutorial's first step at the last size, which must look as a fresh page drawn
  // at that size looks, and take the finger where the hand shows.
  const cases = [
    ["turned to landscape and back, the browser's bars appearing and going", phoneSized, [landscape, phoneSized, {...phoneSized, height: 760}, phoneSized]],
    ['turned in the middle of a drag', phoneSized, [landscape], true],
  ];
  for (const [name, first, sizes, midDrag] of cases) {
    test(`${name}: the board is drawn whole at the new size and takes the finger`, async () => {
      const query = '?seed=7&lang=en';
      const {context, page} = await open(query, {viewport: first});
      const state = await until(page, (s) => s.hand, 'the first tutorial step');
      await settledBoard(page);
      const cdp = await page.createCDPSession();
      const finger = ([x, y]) => [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
      if (midDrag) {
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: finger(state.hand.from)});
        await pause(60);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: finger([state.hand.from[0] + 20, state.hand.from[1] - 40])});
        await pause(60);
      }
      for (const size of sizes) {
        await page.setViewport(size);
        await pause(300);
      }
      const last = sizes[sizes.length - 1];
      if (midDrag) {
        // The finger lets go where the block is no move (its own cell, in the new layout): the block goes back.
        const turned = await until(page, (s) => s.cells[0][0] !== state.cells[0][0], 'the turned layout');
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: finger(turned.hand.from)});
        await pause(60);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      }
      await cdp.detach();
      const turned = await settledBoard(page);
      assert.deepEqual(turned.board, state.board);
      const fitted = await layout(page);
      assert.deepEqual(fitted.box, [0, 0, last.width, last.height]);
      assert.deepEqual(fitted.view, [last.width, last.height]);
      assert.deepEqual(fitted.scroll, [0, 0]);
      assert.deepEqual(fitted.buffer, fitted.wanted);
      const shown = await shot(page);
      const differ = await difference(page, shown, await freshShot(query, last));
      assert.ok(differ < 0.02, `${(differ * 100).toFixed(1)} % of the frame differs from a fresh one at ${last.width} x ${last.height}`);
      // The hand's cells at the new size take the finger.
      const {hand} = await probe(page);
      await touchDrag(page, hand.from, hand.release);
      await until(page, (s) => JSON.stringify(s.hand) !== JSON.stringify(hand), 'the step to take the finger after the turn');
      await context.close();
    });
  }

  test('the safe areas hold no part of the game, and a finger on a cell still lands on it', async () => {
    for (const [viewport, insets] of [[phoneSized, {top: 47, right: 0, bottom: 34, left: 0}], [landscape, {top: 0, right: 47, bottom: 21, left: 47}]]) {
      const {context, page} = await open('?seed=7&lang=en', {
        viewport,
        // A notch and a home bar, as the browser's env(safe-area-inset-*) would give them.
        prepare: (page) => page.evaluateOnNewDocument((insets) => {
          document.addEventListener('DOMContentLoaded', () => {
            for (const side in insets) document.documentElement.style.setProperty(`--safe-${side}`, `${insets[side]}px`);
          });
        }, insets),
      });
      await until(page, (s) => s.hand, 'the first tutorial step');
      await settledBoard(page);
      const {box, buffer, wanted} = await layout(page);
      assert.deepEqual(box, [insets.left, insets.top, viewport.width - insets.left - insets.right, viewport.height - insets.top - insets.bottom]);
      assert.deepEqual(buffer, wanted);
      // Nothing but the page's colour in the insets.
      const painted = await page.evaluate(async (png, insets) => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const {data, width, height} = context.getImageData(0, 0, bitmap.width, bitmap.height);
        let count = 0;
        for (let y = 0; y < height; ++y) {
          for (let x = 0; x < width; ++x) {
            const inside = x >= insets.left && x < width - insets.right && y >= insets.top && y < height - insets.bottom;
            const i = (y * width + x) * 4;
            if (!inside && (Math.abs(data[i] - 12) > 2 || Math.abs(data[i + 1] - 12) > 2 || Math.abs(data[i + 2] - 12) > 2)) ++count;
          }
        }
        return count;
      }, await shot(page), insets);
      assert.equal(painted, 0, 'pixels of the game in the safe areas');
      const {hand} = await probe(page);
      const onPage = ([x, y]) => [x + box[0], y + box[1]];
      await touchDrag(page, onPage(hand.from), onPage(hand.release));
      await until(page, (s) => JSON.stringify(s.hand) !== JSON.stringify(hand), 'the step to take the finger');
      await context.close();
    }
  });
});

describe('lifecycle', () => {
  test('a hidden page draws nothing and comes back with its board', async () => {
    const {context, page} = await open('?seed=11');
    await until(page, (s) => s.hand, 'the first tutorial step');
    const before = await settledBoard(page);
    const other = await context.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden);
    const hidden = await probe(page);
    await pause(1500);
    const stillHidden = await probe(page);
    assert.equal(stillHidden.drawn, hidden.drawn, 'no frame is drawn while hidden');
    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden);
    const back = await settledBoard(page);
    assert.deepEqual(back.board, before.board);
    await other.close();
    await context.close();
  });

  for (const [name, press] of [['Escape', (page) => page.keyboard.press('Escape')], ["the browser's back", (page) => page.goBack()]]) {
    test(`${name} is the phone's back key: it asks whether to leave, and the page stays`, async () => {
      const {context, page} = await open('?seed=11&lang=en');
      await until(page, (s) => s.hand, 'the first tutorial step');
      await settledBoard(page);
      const before = await probe(page);
      await press(page);
      const asked = await until(page, (s) => s.texts.length > before.texts.length, 'the question');
      assert.ok(asked.texts.some((text) => /quit|leave|exit/i.test(text)), `the question: ${asked.texts}`);
      assert.equal(await page.evaluate(() => location.pathname), '/');
      await context.close();
    });
  }
});

// Counts the page's writes to IndexedDB in window.storageWrites.
const countStorageWrites = (page) => page.evaluateOnNewDocument(() => {
  window.storageWrites = 0;
  for (const name of ['put', 'add', 'delete', 'clear']) {
    const write = IDBObjectStore.prototype[name];
    IDBObjectStore.prototype[name] = function (...args) { ++window.storageWrites; return write.apply(this, args); };
  }
});

// Sets the browser's preferred languages before the page runs.
const prefer = (languages) => (page) => page.evaluateOnNewDocument((languages) => {
  Object.defineProperty(navigator, 'languages', {get: () => languages});
  Object.defineProperty(navigator, 'language', {get: () => languages[0]});
}, languages);

describe('one game a profile', () => {
  test('a second tab says the game is open elsewhere and writes nothing; the first plays on and saves', async () => {
    const {context, page: first} = await open('?seed=11&lang=en', {prepare: countStorageWrites});
    await until(first, (s) => s.hand, 'the first tutorial step');
    const second = await context.newPage();
    await countStorageWrites(second);
    // The browser prefers Chinese, the profile English: the notice is in the profile's language.
    await prefer(['zh-CN'])(second);
    second.lines = [];
    second.on('console', (message) => second.lines.push(message.text()));
    await second.goto(base);
    await second.waitForFunction(() => document.documentElement.dataset.started !== undefined, {timeout: 30000});
    assert.equal(await second.evaluate(() => document.documentElement.dataset.started), 'elsewhere', second.lines.join('\n'));
    assert.match(await second.evaluate(() => document.getElementById('status').textContent), /open in another tab.*reload/s);
    // The first tab plays a step, and saves it to the browser's storage when it is hidden.
    await first.bringToFront();
    const {hand} = await settledBoard(first);
    await touchDrag(first, hand.from, hand.release);
    await until(first, (s) => JSON.stringify(s.hand) !== JSON.stringify(hand), 'the step played in the first tab');
    const writes = await first.evaluate(() => window.storageWrites);
    await second.bringToFront();
    await first.waitForFunction((writes) => window.storageWrites > writes, {polling: 100}, writes);
    await pause(500);
    assert.equal(await second.evaluate(() => window.storageWrites), 0, 'writes of the second tab');
    // With the first tab closed, the second plays from its next start, and saves.
    await first.close();
    await pause(500);
    assert.equal(await second.evaluate(() => document.documentElement.dataset.started), 'elsewhere', 'no start before a reload');
    await start(second, null, true);
    const resumed = await until(second, (s) => s.hand, 'a tutorial step in the second tab');
    assert.equal(resumed.store, 'read-write');
    await context.close();
  });
});

describe('share', () => {
  // The browser's share sheet, stood in for: it takes the picture and answers as window.answer says (an
  // error's name, or nothing for a share).
  const shareSheet = (page) => page.evaluateOnNewDocument(() => {
    Navigator.prototype.canShare = (data) => Boolean(data.files?.length);
    Navigator.prototype.share = async (data) => {
      const file = data.files[0];
      const head = [...new Uint8Array(await file.arrayBuffer()).slice(1, 4)].map((c) => String.fromCharCode(c)).join('');
      window.shared = {name: file.name, type: file.type, head, size: file.size, text: data.text};
      if (window.answer) throw new DOMException('the sheet', window.answer);
    };
  });

  test("the browser's share sheet gets the picture as a PNG file, and the toast says how the player answered", async () => {
    const {context, page} = await open('?seed=7&lang=en', {viewport: phoneSized, prepare: shareSheet});
    await until(page, (s) => s.hand, 'the first tutorial step');
    for (const [answer, toast] of [[null, 'Picture shared'], ['AbortError', 'Sharing cancelled'], ['NotAllowedError', 'The picture could not be shared']]) {
      const watch = watchTexts(page);
      await page.evaluate((answer) => { window.answer = answer; window.shared = null; Module._orvane_page_share(); }, answer);
      await page.waitForFunction(() => window.shared);
      const shared = await page.evaluate(() => window.shared);
      assert.match(shared.name, /^orvane-match-\d{8}-\d{6}\.png$/);
      assert.deepEqual([shared.type, shared.head], ['image/png', 'PNG']);
      assert.ok(shared.size > 10000, `a picture of the screen: ${shared.size} bytes`);
      assert.match(shared.text, /Orvane Match/);
      await until(page, () => watch.texts.has(toast), `the toast "${toast}" for ${answer ?? 'a share'}`);
      watch.stop();
    }
    await context.close();
  });

  test('a browser that cannot share files downloads the PNG and says so', async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-downloads-'));
    // The browser's session keeps the download behaviour only while it stays attached.
    const cdp = await browser.target().createCDPSession();
    const done = new Promise((resolve) => cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && resolve()));
    const {context, page} = await open('?seed=7&lang=en', {
      viewport: phoneSized,
      prepare: async (page) => {
        await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true,
                                                       browserContextId: page.browserContext().id});
        await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; delete Navigator.prototype.canShare; });
      },
    });
    try {
      await until(page, (s) => s.hand, 'the first tutorial step');
      const watch = watchTexts(page);
      await page.evaluate(() => Module._orvane_page_share());
      const downloaded = (texts) => [...texts].map((t) => /^Picture saved as a download:\s*(orvane-match-[\d-]+\.png)$/.exec(t)).find(Boolean);
      await until(page, () => downloaded(watch.texts), 'the download toast');
      watch.stop();
      await done;
      assert.equal(fs.readFileSync(path.join(downloads, downloaded(watch.texts)[1])).subarray(1, 4).toString(), 'PNG');
    } finally {
      await cdp.detach();
      fs.rmSync(downloads, {recursive: true, force: true});
    }
    await context.close();
  });
});

describe('language', () => {
  // The language the tutorial's line is drawn in.
  const shownLanguage = async (page) => {
    const {texts} = await until(page, (s) => s.hand && s.texts.length > 0, 'the tutorial with its line');
    if (texts.some((text) => /[\u4e00-\u9fff]/.test(text))) return 'zh';
    return texts.some((text) => /drag/i.test(text)) ? 'en' : `neither: ${texts}`;
  };

  test("a first start follows the browser's preferred languages", async () => {
    const cases = [[['zh-CN', 'en'], 'zh'], [['zh-TW'], 'zh'], [['en-US', 'zh-CN'], 'en'], [['fr'], 'en'], [['fr-FR', 'zh-HK'], 'zh']];
    for (const [languages, expected] of cases) {
      const {context, page} = await open('?seed=7', {prepare: prefer(languages)});
      assert.equal(await shownLanguage(page), expected, `for ${languages}`);
      await context.close();
    }
  });

  test("the player's choice is kept over the browser's", async () => {
    const {context, page} = await open('?seed=7&lang=en', {prepare: prefer(['zh-CN'])});
    assert.equal(await shownLanguage(page), 'en');
    await until(page, (s) => s.commits > 0, 'the choice saved');
    await pause(500);  // the save reaches the browser's storage
    await start(page, base + '?seed=7');
    assert.equal(await shownLanguage(page), 'en');
    await context.close();
  });
});

describe('installed and offline', () => {
  test('Chromium finds the page installable, and it starts again without a network', async () => {
    const {page} = await open('?seed=7', {shared: true});
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).length > 0 && (await (await caches.open((await caches.keys())[0])).keys()).length > 10);
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await cdp.detach();
    await page.setOfflineMode(true);
    await start(page, null, true);
    await until(page, (s) => s.drawn > 0, 'a frame offline');
    await page.close();
  });

  test('a new build is used from the next start on, with the profile kept', async () => {
    const {context, page} = await open('?seed=11');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await followTutorial(page);
    const played = await settledBoard(page);
    await pause(500);
    // The next build: another service worker version and a page that says which build it is.
    overrides.set('/sw.js', (bytes) => String(bytes).replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'"));
    overrides.set('/index.html', (bytes) => String(bytes).replace('<title>', '<meta name="build" content="next"><title>'));
    try {
      await start(page, null, true);
      await page.waitForFunction(async () => (await caches.keys()).some((name) => name.endsWith('-next')) &&
                                             (await caches.keys()).length === 1, {timeout: 30000});
      await start(page, null, true);
      assert.equal(await page.evaluate(() => document.querySelector('meta[name=build]')?.content), 'next');
      const resumed = await settledBoard(page);
      assert.deepEqual(resumed.board, played.board, 'the profile and its game are kept');
    } finally {
      overrides.clear();
    }
    await context.close();
  });
});
