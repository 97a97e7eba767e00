// What the browser test and the browser benchmark share: the build served on this machine, the
// system's Chromium started headless, a phone-shaped page with touch, and the game's state read
// through the page's hook (Module.marchlandsState(): the driver's dump and how it maps to the
// canvas). Every tap and pinch is a touch the browser itself delivers (DevTools' touch input).
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Chromium from MARCHLANDS_CHROMIUM, else the first chromium on PATH.
export function findChromium() {
  if (process.env.MARCHLANDS_CHROMIUM) return process.env.MARCHLANDS_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (set MARCHLANDS_CHROMIUM)');
}

// scripts/web_serve.py on a free port of this machine; resolves to { url, stop }.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(root, 'scripts/web_serve.py'), '--port', '0',
      '--bind', '127.0.0.1', folder], { env: { ...process.env, MARCHLANDS_SERVE_QUIET: '1' },
      stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/serving (http:\/\/\S+)/);
      if (m) resolve({ url: m[1].replace('localhost', '127.0.0.1'), stop: () => child.kill() });
    });
    child.on('exit', (code) => reject(new Error(`web_serve.py ended (${code}): ${out}`)));
  });
}

// A new headless Chromium with an empty profile of its own, in `language` (its navigator.languages
// and Accept-Language). The flags keep it off the network (no background services, updates or
// sync); the sandbox is left on unless running as root, where Chromium refuses to start with it.
// With no GPU (`gpu` false, the tests) the page is composited in software, which reads a WebGL
// canvas back on the page's main thread, waiting there for every drawn frame; `gpu` true (the
// bench's --gpu) composites on Chromium's software GPU instead, as a phone's browser does on its
// GPU, for this build's own page only.
export async function launch({ language = 'en-GB', gpu = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'marchlands-chromium-'));
  const graphics = gpu ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] : ['--disable-gpu'];
  const args = ['--headless', ...graphics, '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true,
    defaultViewport: null, env: { ...process.env, LANGUAGE: language.replace('-', '_') } });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A phone: touch and a mobile viewport (three device pixels to the CSS pixel).
export async function phonePage(browser, { width, height, dpr = 3 }) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true,
      isLandscape: width > height },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/156.0 Mobile Safari/537.36',
  });
  const cdp = await page.createCDPSession();
  return { page, cdp };
}

// The game's state, or null before the game runs.
export async function state(page) {
  return page.evaluate(() => {
    if (typeof Module === 'undefined' || !Module.marchlandsState || !Module.calledRun) return null;
    const s = Module.marchlandsState();
    return s.dump ? s : null;
  });
}

export async function waitFor(page, what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}` +
    (last ? ` (screen ${last.dump.screen})` : ' (the game never started)'));
}

// Waits until `read(state)` has stayed the same for `quietMs` (an animation has ended).
export async function steady(page, what, read, quietMs = 600, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let value = null, since = Date.now(), s = null;
  while (Date.now() < end) {
    s = await state(page);
    const now = JSON.stringify(s ? read(s) : null);
    if (now !== value) {
      value = now;
      since = Date.now();
    } else if (Date.now() - since >= quietMs) {
      return s;
    }
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what} to stand still (${value})`);
}

// A UI link's centre in CSS pixels of the page (the canvas fills it from its top left).
export async function centreOf(page, s, name) {
  const link = s.dump.ui[name];
  if (!link) throw new Error(`no ${name} on screen ${s.dump.screen}`);
  const cssPerPixel = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.clientHeight / c.height;
  });
  const k = s.view.scale * cssPerPixel;
  return { x: (link.rect[0] + link.rect[2] / 2) * k, y: (link.rect[1] + link.rect[3] / 2) * k,
    link };
}

// A finger's tap on a shown, interactable button.
export async function tapButton(page, name, timeoutMs = 20000) {
  const s = await waitFor(page, `${name} to be tappable`, (st) => {
    const l = st.dump.ui[name];
    return l && l.shown && l.interactable;
  }, timeoutMs);
  const { x, y } = await centreOf(page, s, name);
  await page.touchscreen.tap(x, y);
}

// Two fingers moving apart (spread > 1) or together about a point, in `steps` moves.
export async function pinch(cdp, { x, y, from, to, steps = 12 }) {
  const points = (d) => [{ x: x - d / 2, y, id: 1 }, { x: x + d / 2, y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
  for (let i = 1; i <= steps; ++i) {
    await sleep(16);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: points(from + ((to - from) * i) / steps) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// One finger dragged from a point by (dx, dy) in `steps` moves.
export async function drag(cdp, { x, y, dx, dy, steps = 20, stepMs = 16 }) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  for (let i = 1; i <= steps; ++i) {
    await sleep(stepMs);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps, id: 1 }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The page's pixels as RGBA (CSS pixels times the device's ratio), read from a screenshot.
export async function pixels(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return { width: c.width, height: c.height, ratio: c.width / window.innerWidth,
      data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, png);
}

// A point of the page (CSS pixels) inside a patch of `colour` (0..1 RGB) at least `size` CSS
// pixels wide, within `area` ({x0, y0, x1, y1} as fractions of the page), or null.
export function findPatch(shot, colour, { size = 14, tolerance = 0.08, area }) {
  const { width, height, data, ratio } = shot;
  const want = colour.map((c) => c * 255);
  const near = (i) => Math.abs(data[i] - want[0]) <= tolerance * 255 &&
    Math.abs(data[i + 1] - want[1]) <= tolerance * 255 &&
    Math.abs(data[i + 2] - want[2]) <= tolerance * 255;
  const half = Math.round((size * ratio) / 2);
  const step = Math.max(1, Math.round(ratio * 3));
  const x0 = Math.floor(area.x0 * width) + half, x1 = Math.floor(area.x1 * width) - half;
  const y0 = Math.floor(area.y0 * height) + half, y1 = Math.floor(area.y1 * height) - half;
  for (let y = y0; y < y1; y += step) {
    for (let x = x0; x < x1; x += step) {
      if (!near((y * width + x) * 4)) continue;
      let all = true;
      for (let yy = y - half; all && yy <= y + half; yy += step) {
        for (let xx = x - half; xx <= x + half; xx += step) {
          if (!near((yy * width + xx) * 4)) {
            all = false;
            break;
          }
        }
      }
      if (all) return { x: x / ratio, y: y / ratio };
    }
  }
  return null;
}
