// The browser build played in headless Chromium on a phone-shaped page with touch: upright
// (390×844, English) and sideways (844×390, Russian). For each: the page loads with no console
// error and asks nothing of any server but its own; the menu is drawn; taps reach New game, a
// campaign and Start; a tap on the player's land opens the region's panel; a pinch zooms the map;
// END TURN plays a turn; after a reload without the network (the service worker's copy) Continue
// brings back the same turn.
//
//   node tests/web/run.mjs [BUILD_FOLDER]     (default build-web; scripts/web.sh builds it)
//
// MARCHLANDS_WEB_ALL=1 plays each shape in both languages. MARCHLANDS_WEB_SHOTS=DIR keeps
// screenshots of the menu, the campaign and the panel there; tests/web/out/ gets one of the page
// where a step failed.
import fs from 'node:fs';
import path from 'node:path';
import {
  findPatch, launch, phonePage, pinch, pixels, root, serve, sleep, steady, tapButton,
  waitFor,
} from './browser.mjs';

const build = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const shots = process.env.MARCHLANDS_WEB_SHOTS;
if (shots) fs.mkdirSync(shots, { recursive: true });
// What the page showed when a step failed.
const failures = path.join(root, 'tests/web/out');
fs.mkdirSync(failures, { recursive: true });

const english = { language: 'en-GB', code: 'EN', start: 'Start' };
const russian = { language: 'ru-RU', code: 'RU', start: 'Начать' };
const upright = { name: 'upright', width: 390, height: 844 };
const sideways = { name: 'sideways', width: 844, height: 390 };
// MARCHLANDS_WEB_ALL=1: each shape in each language.
const cases = process.env.MARCHLANDS_WEB_ALL === '1'
  ? [upright, sideways].flatMap((shape) => [english, russian].map((l) => ({ ...shape, ...l })))
  : [{ ...upright, ...english }, { ...sideways, ...russian }];

function check(ok, what) {
  if (!ok) throw new Error(what);
}

// How many different colours a grid of samples over the page shows: a drawn menu has many, an
// empty or failed canvas one or two.
function colourCount(shot) {
  const seen = new Set();
  for (let y = 0; y < shot.height; y += 13) {
    for (let x = 0; x < shot.width; x += 13) {
      const i = (y * shot.width + x) * 4;
      seen.add((shot.data[i] >> 3) << 10 | (shot.data[i + 1] >> 3) << 5 | shot.data[i + 2] >> 3);
    }
  }
  return seen.size;
}

async function shot(page, c, what) {
  if (shots) await page.screenshot({ path: path.join(shots, `${c.name}-${c.code}-${what}.png`) });
}

async function play(server, c) {
  const { browser, close } = await launch({ language: c.language });
  const problems = [];
  try {
    const { page, cdp } = await phonePage(browser, c);
    const origin = new URL(server.url).origin;
    page.on('console', (m) => {
      if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`failed request: ${r.url()}`));
    page.on('request', (r) => {
      const url = r.url();
      if (!url.startsWith(origin + '/') && !url.startsWith('data:')) {
        problems.push(`asked another server: ${url}`);
      }
    });

    await page.goto(server.url, { waitUntil: 'load' });
    let s = await waitFor(page, 'the menu', (st) => st.dump.screen === 0 && st.dump.MMenuScr);
    check(s.dump.MMenuScr.Language === c.code,
      `the menu is in ${s.dump.MMenuScr.Language}, the browser in ${c.language}`);
    await sleep(500);
    const menu = await pixels(page);
    check(menu.width === c.width * 3 && menu.height === c.height * 3,
      `the page is ${menu.width}×${menu.height} device pixels`);
    check(colourCount(menu) > 60, `the menu shows only ${colourCount(menu)} colours`);
    await shot(page, c, 'menu');

    // A first start asks to agree to the advertising note.
    if (s.dump.ui.IAgreeButton?.shown) await tapButton(page, 'IAgreeButton');
    await tapButton(page, 'NewGameButton');
    s = await waitFor(page, 'the campaign panel', (st) => st.dump.ui.Panel_Scenario?.shown);
    // The browser lets the sound play once a finger has touched the page.
    await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running',
      { timeout: 5000 }).catch(() => problems.push('the sound did not start at the first tap'));
    await tapButton(page, 'SP_V_Countries_Button[2]');
    s = await waitFor(page, 'Wales chosen', (st) => st.dump.MMenuScr.Player_ID === 2);
    check(s.dump.ui.SP_StartButton.text === c.start, `Start reads ${s.dump.ui.SP_StartButton.text}`);
    await shot(page, c, 'campaigns');
    await tapButton(page, 'SP_StartButton');
    s = await waitFor(page, 'the campaign', (st) => st.dump.screen === 2 &&
      st.dump.ui.TheNextButton?.interactable && !st.dump.ui.Panel_Load?.shown, 30000);
    const general = s.dump.GeneralScr;
    check(general.Scenario_ID === 'V' && general.Player_ID === 2, 'not the Welsh campaign');
    // The map opens with a move of its own.
    s = await steady(page, 'the map', (st) => st.dump.CampaignLayout);
    await shot(page, c, 'campaign');

    // A tap on the player's own land (found by its colour on the page) opens that region's panel.
    // (Looked for again for a few seconds while the map's covers fade.)
    let land = null;
    for (let tries = 0; !land && tries < 10; ++tries) {
      if (tries) await sleep(400);
      land = findPatch(await pixels(page), general.Countries_Colors[general.Player_ID],
        { size: 10, area: { x0: 0.05, y0: 0.1, x1: 0.95, y1: 0.86 } });
    }
    if (!land) await page.screenshot({ path: path.join(failures, `${c.name}-no-land.png`) });
    check(land, 'no Welsh land to be seen');
    await page.touchscreen.tap(land.x, land.y);
    s = await waitFor(page, 'the region panel', (st) => st.dump.ui.CH_Panel?.shown &&
      st.dump.GeneralScr.SelectedRegion !== null);
    const region = s.dump.regions[s.dump.GeneralScr.SelectedRegion];
    check(region.Reg_Owner === general.Player_ID, `the panel is of region ${region.Reg_ID}, not Welsh`);
    await sleep(600);
    await shot(page, c, 'panel');
    await tapButton(page, 'CH_Button_ClosePanel');
    s = await waitFor(page, 'the panel closed', (st) => !st.dump.ui.CH_Panel?.shown);
    s = await steady(page, 'the map', (st) => st.dump.CampaignLayout);

    // Two fingers spread over the map: it zooms in.
    const before = s.dump.CampaignLayout.MapContent_Scale[0];
    await pinch(cdp, { x: c.width / 2, y: c.height * 0.45, from: 60, to: 220, steps: 24 });
    s = await waitFor(page, `the map zoomed in from ${before}`,
      (st) => st.dump.CampaignLayout.MapContent_Scale[0] > before + 0.01);

    // END TURN: the computer plays, the next turn comes, and it is saved.
    const turn = s.dump.GeneralScr.CurrentingTurn;
    await tapButton(page, 'TheNextButton');
    s = await waitFor(page, 'the next turn', (st) => st.dump.GeneralScr?.CurrentingTurn === turn + 1 &&
      st.dump.ui.TheNextButton?.interactable, 90000);
    check(s.dump.store.CurrentingTurn === turn + 1, 'the new turn is not in the store');
    await page.waitForFunction(() => Module.marchlandsStorageIdle(), { timeout: 10000 });

    // A reload with the network gone: the service worker serves the page from its cache, the
    // game starts afresh from the browser's storage, and Continue shows the same turn.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const fromWorker = new Set();
    page.on('response', (r) => {
      if (r.fromServiceWorker()) fromWorker.add(new URL(r.url()).pathname);
    });
    await page.reload({ waitUntil: 'load' });
    s = await waitFor(page, 'the menu again', (st) => st.dump.screen === 0 &&
      st.dump.ui.ContinueButton?.interactable);
    await sleep(500);
    await shot(page, c, 'menu-saved');
    await tapButton(page, 'ContinueButton');
    s = await waitFor(page, `the saved campaign at turn ${turn + 1}`, (st) => st.dump.screen === 2 &&
      st.dump.ui.TheNextButton?.interactable && st.dump.GeneralScr.CurrentingTurn === turn + 1,
      30000);
    check(s.dump.GeneralScr.Player_ID === 2 && s.dump.GeneralScr.Scenario_ID === 'V',
      'Continue opened another campaign');
    for (const f of ['/', '/marchlands.js', '/marchlands.wasm', '/marchlands.data']) {
      check(fromWorker.has(f), `offline, ${f} did not come from the service worker`);
    }
  } finally {
    await close();
  }
  check(problems.length === 0, problems.join('\n'));
}

const server = await serve(build);
let failed = 0;
try {
  for (const c of cases) {
    const start = Date.now();
    try {
      await play(server, c);
      console.log(`ok   ${c.name} ${c.width}×${c.height} ${c.language} (${Date.now() - start} ms)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${c.name} ${c.width}×${c.height} ${c.language}: ${e.message}`);
    }
  }
} finally {
  server.stop();
}
process.exit(failed ? 1 : 0);
