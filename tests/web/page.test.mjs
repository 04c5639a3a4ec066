// The page in Debian's Chromium, headless, driven by puppeteer-core: start, the tutorial by touch, a bot
// game, the frame against the desktop's, a reload in the middle of a game, and storage that fails.
// Run by tools/ci/web.sh, which builds the page; the tests serve WEB_ROOT (build-web/) on loopback, or use
// the page at WEB_URL. DESKTOP_FRAME is the desktop build's frame of seed 7 at 540 x 960.
import {describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {followTutorial, moveSomeBlock, open, pause, phone, probe, settledBoard, start, touchDrag, until, watchTexts} from './helpers.mjs';

describe('the page', () => {
  test('starts, draws the board and its texts, and marks its first frame', async () => {
    const {context, page} = await open('?seed=7&lang=en');
    const state = await until(page, (s) => s.drawn > 0 && s.board.length === 25, 'a drawn board');
    assert.ok(state.tutorial, 'a new profile starts with the tutorial');
    assert.ok(state.board.some((cell) => cell !== null), 'the tutorial places a block');
    assert.ok(state.texts.some((text) => /drag/i.test(text)), `the tutorial's line is drawn: ${state.texts}`);
    const firstFrame = await page.evaluate(() => performance.getEntriesByName('orvane-first-frame')[0]?.startTime);
    assert.ok(firstFrame > 0, 'the first frame is marked');
    console.log(`# navigation to first frame: ${firstFrame.toFixed(0)} ms`);
    assert.deepEqual(page.lines.filter((line) => /error/i.test(line) && !/AudioContext/.test(line)), []);
    await context.close();
  });

  test('is played through the tutorial with real touch drags, which start the sound', async () => {
    const {context, page} = await open('?seed=7');
    const audioState = () => page.evaluate(() => Module.orvaneAudio.context?.state);
    const soundsFetched = () => page.evaluate(() => performance.getEntriesByType('resource').filter((entry) => entry.name.includes('/Sound/')).length);
    await until(page, (s) => s.drawn > 0, 'a drawn board');
    await pause(500);
    assert.equal(await soundsFetched(), 0, 'no sound is fetched before the first touch, when none can be heard');
    const steps = await followTutorial(page);
    assert.equal(await audioState(), 'running', 'the sound plays once touched');
    assert.ok(await soundsFetched() > 0, 'the sounds are fetched once touched');
    assert.ok(steps >= 1, 'the tutorial had steps');
    const state = await probe(page);
    assert.equal(state.tutorial, false);
    // The SDK stand-in's analytics of the first game reach the console and the browser's storage.
    assert.ok(page.lines.some((line) => line.startsWith('analytics {')), page.lines.join('\n'));
    const kept = await page.evaluate(() => Module.FS.readFile('/data/analytics.jsonl', {encoding: 'utf8'}));
    assert.match(kept, /"call":"startLevel"/);
    await context.close();
  });

  test('lets the bot play a whole game to its game over', async () => {
    const {context, page} = await open('?seed=3&autoplay=1&bot=casual', {timeout: 180000});
    const finished = page.lines.find((line) => line.startsWith('autoplay finished'));
    assert.equal(finished, 'autoplay finished with status 0', page.lines.join('\n'));
    assert.ok(page.lines.some((line) => /^game 1 /.test(line)), `a game line: ${page.lines.join('\n')}`);
    await context.close();
  });

  // One reload serves two checks, as the tutorial before it is long: the resumed board, and the loop that
  // sleeps while the game only waits and wakes for a finger.
  test('resumes the same board after a reload in the middle of a game, and draws it without asking for every frame', async () => {
    const {context, page} = await open('?seed=11', {
      prepare: (page) => page.evaluateOnNewDocument(() => {
        window.frameRequests = 0;
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => { ++window.frameRequests; return request(callback); };
      }),
    });
    await followTutorial(page);
    const before = await settledBoard(page);
    assert.ok(before.board.some((cell) => cell !== null));
    await pause(500);  // the save of the turn's start reaches the browser's storage
    await start(page, null, true);
    const afterReload = await until(page, (s) => s.drawn > 0 && !s.tutorial, 'the resumed game');
    const resumed = await settledBoard(page);
    assert.deepEqual(resumed.board, before.board);
    assert.equal(resumed.score, before.score);

    await pause(6000);  // the board's pulses rest once no input has come for a while
    const requests = () => page.evaluate(() => window.frameRequests);
    const first = await requests();
    await pause(2000);
    // Only the planet's slow turn is due, a few frames a second; a loop that asked at every animation
    // frame would ask 120 times.
    const asked = await requests() - first;
    assert.ok(asked < 60, `${asked} animation frames asked for in 2 s`);
    await moveSomeBlock(page);
    await context.close();
  });
});

describe('storage that fails', () => {
  test('missing: the game plays and says its progress cannot be saved', async () => {
    const {context, page} = await open('?seed=7&lang=en', {
      prepare: (page) => page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', {get: () => undefined})),
    });
    const state = await until(page, (s) => s.texts.some((text) => /cannot be saved here/.test(text)), 'the toast');
    assert.equal(state.store, 'read-only');
    await context.close();
  });

  test('full: a refused write says the game could not be saved, and the last kept save stays', async () => {
    const {context, page} = await open('?seed=5&lang=en', {
      prepare: (page) => page.evaluateOnNewDocument(() => {
        // Once the test says so, every write to IndexedDB is refused as over the quota.
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
          if (window.refuseWrites) throw new DOMException('the quota is used up', 'QuotaExceededError');
          return put.apply(this, args);
        };
      }),
    });
    await followTutorial(page);
    const kept = await settledBoard(page);
    await pause(500);
    await page.evaluate(() => { window.refuseWrites = true; });
    const seen = watchTexts(page);
    await moveSomeBlock(page);
    const end = Date.now() + 5000;
    while (Date.now() < end && ![...seen.texts].some((text) => /could not be saved/.test(text))) await pause(100);
    seen.stop();
    assert.ok([...seen.texts].some((text) => /could not be saved/.test(text)), `the toast; drawn: ${[...seen.texts]}`);
    assert.ok(page.lines.some((line) => /the browser did not keep the save/.test(line)), page.lines.join('\n'));
    // What the browser kept is the save before the refused one (the reload's own save is refused too).
    await start(page, null, true);
    const resumed = await settledBoard(page);
    assert.deepEqual(resumed.board, kept.board);
    await context.close();
  });
});

describe('the frame', () => {
  test('matches the desktop frame of the same seed', {skip: !process.env.DESKTOP_FRAME}, async () => {
    const {context, page} = await open('?seed=7&lang=zh', {viewport: {width: 540, height: 960, deviceScaleFactor: 1}});
    await until(page, (s) => s.drawn >= 30, '30 frames');
    await page.evaluate(() => { document.getElementById('analytics').style.display = 'none'; });
    const shot = await page.screenshot({encoding: 'base64'});
    const desktop = fs.readFileSync(process.env.DESKTOP_FRAME).toString('base64');
    const diff = await page.evaluate(async (a, b) => {
      const load = async (data) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + data;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = await Promise.all([load(a), load(b)]);
      if (x.width !== y.width || x.height !== y.height) return {size: [x.width, x.height, y.width, y.height]};
      let differing = 0, total = 0;
      const marks = new ImageData(x.width, x.height);
      for (let i = 0; i < x.data.length; i += 4) {
        let most = 0;
        for (let c = 0; c < 3; ++c) {
          const d = Math.abs(x.data[i + c] - y.data[i + c]);
          total += d;
          most = Math.max(most, d);
        }
        if (most > 48) ++differing;
        // The difference picture: the desktop frame faded, differing pixels in red.
        for (let c = 0; c < 3; ++c) marks.data[i + c] = most > 48 ? (c === 0 ? 255 : 0) : 128 + y.data[i + c] / 2;
        marks.data[i + 3] = 255;
      }
      const pixels = x.width * x.height;
      const canvas = new OffscreenCanvas(x.width, x.height);
      canvas.getContext('2d').putImageData(marks, 0, 0);
      const bytes = new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer());
      let picture = '';
      for (const byte of bytes) picture += String.fromCharCode(byte);
      return {differing: differing / pixels, mean: total / (pixels * 3), picture: btoa(picture)};
    }, shot, desktop);
    if (process.env.DIFF_OUT) {
      fs.writeFileSync(process.env.DIFF_OUT, Buffer.from(diff.picture, 'base64'));
      fs.writeFileSync(process.env.DIFF_OUT.replace(/\.png$/, '-page.png'), Buffer.from(shot, 'base64'));
    }
    console.log(`# pixel difference against the desktop: ${(diff.differing * 100).toFixed(2)} % of pixels differ by more than 48 of 255, mean ${diff.mean?.toFixed(2)}`);
    assert.equal(diff.size, undefined, `sizes differ: ${diff.size}`);
    // Text is rasterised by another engine (stb_truetype, not FreeType), a glyph's edges a pixel off, which
    // is about 0.7 % of this frame; the tutorial's hand moves, and the two frames catch it at different
    // points of its path: up to twice its size, 1.6 %. A missing or misplaced element, a wrong colour or
    // scale, or a letterbox off by a bar moves far more (the board alone is a quarter of the frame).
    assert.ok(diff.differing < 0.03, `${(diff.differing * 100).toFixed(2)} % of pixels differ`);
    assert.ok(diff.mean < 4, `mean difference ${diff.mean}`);
    await context.close();
  });
});
