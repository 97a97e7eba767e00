// The browser build in headless Chromium on a phone-shaped page (390×844 with touch, or --size):
// what a first visit downloads (compressed as sent, the service worker's copies included), the
// first frame after navigation, a campaign frame's work while one finger pans the map, and the
// longest frames while the computer plays an end of turn.
//
//   node bench/web_bench.mjs [--build build-web] [--runs 3] [--size 390x844] [--dpr 3]
//   [--end-turn-ms 8000] [--trace DIR] [--gpu]
//
// --gpu composites the page on Chromium's software GPU instead of in software (tests/web's
// launch): the page's main thread then no longer waits for each drawn frame's pixels, as on a
// phone's GPU; the frames still take the same work of the GPU process.
//
// --trace DIR keeps Chromium traces of each run's panning and end of turn there (pan-N.json,
// end-turn-N.json, for
// chrome://tracing or DevTools' Performance panel) and prints what the page's main thread did in
// its tasks of 50 ms or more: the events that took that time themselves, longest first.
//
// Needs tests/web's npm packages (npm ci in tests/web) and a chromium on PATH. A frame's work is
// the time the page's animation-frame callbacks take (the game draws in them); the gaps between
// frames are printed too. The game's first frame is the one it logs with ?trace-launch.
import fs from 'node:fs';
import path from 'node:path';
import { centreOf, drag, launch, phonePage, root, serve, sleep, state, steady, tapButton, waitFor }
  from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const build = path.resolve(option('--build', path.join(root, 'build-web')));
const runs = Number(option('--runs', '3'));
const [width, height] = option('--size', '390x844').split('x').map(Number);
const dpr = Number(option('--dpr', '3'));

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
const pct = (v, p) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor((s.length * p) / 100))] : NaN;
};
const ms = (v) => `${v.toFixed(1)} ms`;
const endTurnWaitMs = Number(option('--end-turn-ms', '8000'));
const traceDir = option('--trace', null);
const gpu = args.includes('--gpu');
if (traceDir) fs.mkdirSync(traceDir, { recursive: true });
const traceCategories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline',
  'v8', 'v8.execute', 'blink', 'cc', 'gpu', 'viz', 'disabled-by-default-v8.gc', 'benchmark'];

// The page's main thread in a trace (the renderer's thread with the most events): its tasks of
// `longMs` or more, each with the events that spent that time themselves (not in events under
// them), longest first.
function longTasks(trace, longMs = 50) {
  const events = trace.traceEvents ?? trace;
  const names = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  }
  const threads = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || e.dur === undefined) continue;
    const key = `${e.pid}:${e.tid}`;
    if (names.get(key) !== 'CrRendererMain') continue;
    if (!threads.has(key)) threads.set(key, []);
    threads.get(key).push(e);
  }
  const list = [...threads.values()].sort((a, b) => b.length - a.length)[0] ?? [];
  list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const tops = [];
  const stack = [];
  for (const e of list) {
    while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= e.ts) stack.pop();
    e.children = [];
    (stack.length ? stack.at(-1).children : tops).push(e);
    stack.push(e);
  }
  const own = (e, into) => {
    into.set(e.name, (into.get(e.name) ?? 0) + e.dur - e.children.reduce((t, c) => t + c.dur, 0));
    for (const c of e.children) own(c, into);
    return into;
  };
  return tops.filter((e) => e.dur >= longMs * 1000).map((e) => ({
    at: (e.ts - list[0].ts) / 1000, ms: e.dur / 1000,
    own: [...own(e, new Map())].sort((a, b) => b[1] - a[1]).slice(0, 6)
      .map(([name, us]) => `${name} ${(us / 1000).toFixed(1)}`),
  }));
}

// Before the page's own scripts: every animation-frame callback timed, and the game's launch
// lines stamped with the page's clock (milliseconds since navigation).
function instrument() {
  window.benchFrames = [];
  window.benchLaunch = {};
  window.benchLongTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.benchLongTasks.push([e.startTime, e.duration]);
  }).observe({ entryTypes: ['longtask'] });
  // WebGL draw calls, counted per frame.
  window.benchDraws = 0;
  for (const gl of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = gl.prototype[name];
      gl.prototype[name] = function (...a) {
        ++window.benchDraws;
        return draw.apply(this, a);
      };
    }
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (fn) => raf((t) => {
    const start = performance.now();
    const draws = window.benchDraws;
    fn(t);
    window.benchFrames.push([start, performance.now() - start, window.benchDraws - draws]);
  });
  const log = console.log.bind(console);
  console.log = (...a) => {
    const text = String(a[0]);
    if (text.startsWith('launch: first frame')) window.benchLaunch.first = performance.now();
    if (text.startsWith('launch: settled')) window.benchLaunch.settled = performance.now();
    log(...a);
  };
}

async function frames(page, since) {
  return page.evaluate((t) => window.benchFrames.filter(([s]) => s >= t), since);
}

async function once(server, run) {
  const { browser, close } = await launch({ gpu });
  try {
    const { page, cdp } = await phonePage(browser, { width, height, dpr });
    await page.evaluateOnNewDocument(instrument);
    // Every response's bytes as they came over the wire, the service worker's included.
    let bytes = 0;
    const onFinished = (e) => { bytes += e.encodedDataLength; };
    await cdp.send('Network.enable');
    cdp.on('Network.loadingFinished', onFinished);
    const worker = (target) => target.type() === 'service_worker';
    browser.on('targetcreated', async (target) => {
      if (!worker(target)) return;
      const session = await target.createCDPSession();
      await session.send('Network.enable');
      session.on('Network.loadingFinished', onFinished);
    });

    await page.goto(`${server.url}?trace-launch`, { waitUntil: 'load' });
    let s = await waitFor(page, 'the menu', (st) => st.dump.screen === 0);
    await page.waitForFunction(() => window.benchLaunch.first !== undefined, { timeout: 20000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    const launchTimes = await page.evaluate(() => window.benchLaunch);
    const downloaded = bytes;

    if (s.dump.ui.IAgreeButton?.shown) await tapButton(page, 'IAgreeButton');
    await tapButton(page, 'NewGameButton');
    await tapButton(page, 'SP_V_Countries_Button[2]');
    await sleep(300);
    await tapButton(page, 'SP_StartButton');
    s = await waitFor(page, 'the campaign', (st) => st.dump.screen === 2 &&
      st.dump.ui.TheNextButton?.interactable, 30000);
    s = await steady(page, 'the map', (st) => st.dump.CampaignLayout);

    // Panning: one finger back and forth across the map, a move every frame.
    const panTrace = traceDir && path.join(traceDir, `pan-${run}.json`);
    if (panTrace) await page.tracing.start({ path: panTrace, categories: traceCategories });
    let t0 = await page.evaluate(() => performance.now());
    for (let i = 0; i < 4; ++i) {
      await drag(cdp, { x: width * 0.5, y: height * 0.4, dx: (i % 2 ? 1 : -1) * width * 0.3,
        dy: (i % 2 ? 1 : -1) * height * 0.1, steps: 30, stepMs: 16 });
    }
    const pan = await frames(page, t0);
    if (panTrace) await page.tracing.stop();

    // An end of turn, from the tap until END TURN can be tapped again. The game is not asked
    // anything meanwhile (a dump costs the page tens of milliseconds): the frames are taken over
    // a span long enough for the computer's turn, which is checked to be over after it.
    const turn = s.dump.GeneralScr.CurrentingTurn;
    const { x, y } = await centreOf(page, s, 'TheNextButton');
    const traceFile = traceDir && path.join(traceDir, `end-turn-${run}.json`);
    if (traceFile) await page.tracing.start({ path: traceFile, categories: traceCategories });
    t0 = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(x, y);
    await sleep(endTurnWaitMs);
    if (traceFile) await page.tracing.stop();
    const endTurn = await frames(page, t0);
    const longTasks = await page.evaluate((t) => window.benchLongTasks.filter(([s]) => s >= t), t0);
    s = await state(page);
    if (s.dump.GeneralScr?.CurrentingTurn !== turn + 1 || !s.dump.ui.TheNextButton?.interactable) {
      throw new Error(`the end of turn took longer than ${endTurnWaitMs} ms`);
    }
    // Frames that drew something (the others only look at the clock and the fingers).
    const drawn = (list) => list.filter(([, d]) => d >= 1);
    const gaps = endTurn.slice(1).map(([t], i) => t - endTurn[i][0]);
    return {
      downloaded, first: launchTimes.first, settled: launchTimes.settled,
      panWork: drawn(pan).map(([, d]) => d), panFrames: pan.length,
      panDraws: drawn(pan).map(([, , n]) => n),
      endWork: endTurn.map(([, d]) => d), endGaps: gaps,
      endDrawn: endTurn.filter(([, , n]) => n > 0).length,
      longTasks: longTasks.map(([, d]) => d),
    };
  } finally {
    await close();
  }
}

const server = await serve(build);
try {
  // The server packs each file the first time it is asked for it: that is done before the runs,
  // so that the first run's figures are not the server's.
  for (const file of ['', 'marchlands.js', 'marchlands.wasm', 'marchlands.data']) {
    await (await fetch(server.url + file, { headers: { 'Accept-Encoding': 'gzip' } })).arrayBuffer();
  }
  const all = [];
  for (let i = 0; i < runs; ++i) {
    const r = await once(server, i + 1);
    all.push(r);
    console.log(`run ${i + 1}: downloaded ${(r.downloaded / 1e6).toFixed(2)} MB, first frame ` +
      `${ms(r.first)}, settled ${ms(r.settled ?? NaN)}; panning: ${r.panFrames} frames, ` +
      `${r.panWork.length} drawn: median ${ms(median(r.panWork))} p95 ${ms(pct(r.panWork, 95))} ` +
      `max ${ms(Math.max(...r.panWork))}, ${median(r.panDraws)} WebGL draws each; ` +
      `end of turn (${endTurnWaitMs} ms): ` +
      `${r.endWork.length} frames (${r.endDrawn} drew), longest ${ms(Math.max(...r.endWork))}, longest gap ` +
      `${ms(Math.max(...r.endGaps))}, long tasks [${r.longTasks.map((d) => d.toFixed(0))}]`);
    if (traceDir) {
      for (const part of ['pan', 'end-turn']) {
        const file = path.join(traceDir, `${part}-${i + 1}.json`);
        for (const t of longTasks(JSON.parse(fs.readFileSync(file, 'utf8')))) {
          console.log(`  ${part}: main thread at ${t.at.toFixed(0)} ms: ${t.ms.toFixed(1)} ms: ` +
            t.own.join(', '));
        }
      }
    }
  }
  console.log(`median of ${runs} at ${width}×${height}${gpu ? ' (--gpu)' : ''}: downloaded ` +
    `${(median(all.map((r) => r.downloaded)) / 1e6).toFixed(2)} MB, first frame ` +
    `${ms(median(all.map((r) => r.first)))}, pan frame p95 ` +
    `${ms(median(all.map((r) => pct(r.panWork, 95))))}, longest end-of-turn frame ` +
    `${ms(median(all.map((r) => Math.max(...r.endWork))))}`);
} finally {
  server.stop();
}
