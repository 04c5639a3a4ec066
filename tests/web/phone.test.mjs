// The page as a phone app: touch that never moves the page, a second finger, hiding and coming back, the
// back gesture, starting offline, installing, and an update of the files.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {followTutorial, moveSomeBlock, open, overrides, pause, probe, settledBoard, start, until} from './helpers.mjs';

const phoneSized = {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true};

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
