import puppeteer from 'puppeteer-core';
const url = process.argv[2], out = process.argv[3];
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
  args: process.getuid() === 0 ? ['--no-sandbox'] : []});
const page = await browser.newPage();
await page.setViewport({width: 540, height: 960});
page.on('console', (m) => console.log('page:', m.text()));
page.on('pageerror', (e) => console.log('pageerror:', e.message));
await page.goto(url);
await new Promise((r) => setTimeout(r, 4000));
await page.screenshot({path: out});
await browser.close();
