// Builds data/scenarios/{V,F1180,R,tutorial}.json from Natural Earth and the definitions in
// scenarios.mjs, draws tools/mapgen/out/*.png, then runs the checks. Offline once npm install has run.
import { mkdirSync, writeFileSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SCENARIOS } from './scenarios.mjs';
import * as G from './geometry.mjs';
import { placeAll, labelWidth } from './anchors.mjs';
import { searchCountryColors, minDistances, contrast } from './colors.mjs';
import {
  TUNING, ARMY_TEMPLATE, ZOOM, regionValues, FLAG_CHOICES, LOOK, TUTORIAL_SIGHTS, PLAIN_STOCKS, neutralRelations, RIVALS_ATTITUDE,
} from './values.mjs';
import { renderPng } from './render.mjs';
import { pointInMulti, distToMulti } from './polygons.mjs';
import { checkAll } from './check.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = join(HERE, '..', '..', '..');
const DATA = join(ROOT, 'data', 'scenarios');
const OUT = join(HERE, '..', 'out');
const COLOR_SEEDS = { V: 11, F1180: 23, R: 5 };

const r1 = (v) => Math.round(v * 10) / 10;
const pt1 = (p) => [r1(p[0]), r1(p[1])];

function build(id) {
  const sc = SCENARIOS[id];
  const t0 = Date.now();
  const P = G.makeProjection(sc);
  const land = G.buildLand(sc, P);
  const part = G.partition(sc, P, land);
  land.background = G.insertSharedVertices(land.background, part.cells);
  const topo = G.topology(part.cells, land.background);
  const nb = G.landNeighbours(topo, P, sc.regions.length);
  const simp = G.simplify(topo, P);
  G.roughen(simp, part.cells, land.background, 1180 + sc.regions.length, part.towns);
  const shapes = G.regionShapes(simp, 1.0);
  const lines = G.borderLines(simp);
  const sea = G.seaLinks(lines, shapes.regions, shapes.background, P, nb.pairs);

  const n = sc.regions.length;
  const nbs = sc.regions.map(() => new Set());
  for (const p of nb.pairs) { nbs[p.a].add(p.b); nbs[p.b].add(p.a); }
  const seaNbs = sc.regions.map(() => new Set());
  for (const s of sea) { seaNbs[s.a].add(s.b); seaNbs[s.b].add(s.a); }

  const kmArea = shapes.regions.map((m) => G.multiArea(m) * P.kmPerPx ** 2);
  const meanArea = kmArea.reduce((a, b) => a + b, 0) / n;
  const armyAt = new Map(sc.armies.map((a) => [a.at, a]));

  const colors = searchCountryColors(sc.hues, { seed: COLOR_SEEDS[id] });
  const countries = sc.names.map(([en, ru], i) => {
    // Cream like the parchment, unless the main colour is too light for it to stand out.
    const flag = FLAG_CHOICES.find((f) => contrast(f, colors[i]) >= 4) || FLAG_CHOICES.slice().sort((a, b) => contrast(b, colors[i]) - contrast(a, colors[i]))[0];
    return {
      CountryID: i,
      name_en: en, name_ru: ru,
      Countries_Colors: [...colors[i], 1],
      Countries_Flags: `flags/${id}_${i}`,
      Countries_FlagsColors: flag,
      Countries_Buildings: `buildings/${id}_${i}`,
    };
  });

  // The tightest regions choose their anchors first; later ones keep clear of what is placed.
  const vals = sc.regions.map((def, i) => regionValues(def.k, kmArea[i] / meanArea, sc.yieldByOwner?.[def.o] ?? 1, sc.garrisonFactor ?? 1));
  for (const key of sc.startCamps ?? []) {
    const i = sc.regions.findIndex((def) => def.key === key);
    if (i < 0) throw new Error(`${id}: start camp at unknown region ${key}`);
    const v = vals[i];
    const slots = ['Reg_Build_1', 'Reg_Build_2', 'Reg_Build_3'].slice(0, v.Reg_Build_Count);
    const free = slots.find((k) => v[k] === 'Null');
    if (!slots.some((k) => v[k] === 'Camp')) {
      if (!free) throw new Error(`${id}: no free slot for the start camp at ${key}`);
      v[free] = 'Camp';
    }
  }
  for (const [key, own] of Object.entries(sc.ownValues ?? {})) {
    const i = sc.regions.findIndex((def) => def.key === key);
    if (i < 0) throw new Error(`${id}: own values for unknown region ${key}`);
    Object.assign(vals[i], own);
    // A historical start's garrison is the full limit.
    if (own.Reg_GarrisonLimit !== undefined) vals[i].Reg_Garrison = own.Reg_GarrisonLimit;
  }
  const places = placeAll(
    sc.regions.map((def, i) => ({ multi: shapes.regions[i], seat: part.seats[i], nameWidth: Math.max(labelWidth(def.en), labelWidth(def.ru)), slots: vals[i].Reg_Build_Count })),
    [...sc.regions.keys()].sort((a, b) => kmArea[a] - kmArea[b]));
  const regions = sc.regions.map((def, i) => {
    const army = armyAt.get(def.key);
    const place = places[i];
    return {
      Reg_ID: i,
      key: def.key,
      name_en: def.en,
      name_ru: def.ru,
      seat: { lat: def.at[0], lon: def.at[1], xy: pt1(part.seats[i]) },
      Reg_Owner: def.o,
      Reg_TrulyOwner: def.t ?? def.o,
      Able_For_Counquer: !!def.land,
      ...vals[i],
      Reg_HasArmy: army ? 'YES' : 'NO',
      InnedArmy_Owner: army ? army.owner : -1,
      InnedArmy_Troops: army ? army.troops : 0,
      Neighbors_IMG: [...new Set([...nbs[i], ...seaNbs[i]])].sort((a, b) => a - b),
      sea_neighbours: [...seaNbs[i]].sort((a, b) => a - b),
      area_km2: Math.round(kmArea[i]),
      RegCenter: place.anchors.army,
      anchors: place.anchors,
      polygons: shapes.regions[i],
    };
  });
  for (const a of sc.armies) if (!regions.some((r) => r.key === a.at)) throw new Error(`${id}: army at unknown region ${a.at}`);
  const misplaced = townsOutside(sc, P, shapes.regions);

  const data = {
    format: 1,
    scenario: id,
    title: sc.title,
    map_size: [P.width, P.height],
    projection: {
      kind: 'conic conformal', parallels: sc.parallels, central_meridian: sc.centerLon,
      km_per_px_at_centre: Math.round(P.kmPerPx * 10000) / 10000,
    },
    countries,
    army_template: { ...ARMY_TEMPLATE, ...sc.armyTemplate },
    tuning: { ...TUNING, ...sc.tuning },
    zoom: { ...ZOOM },
    start: {
      Countries_Gold: sc.plainStocks?.gold ?? new Array(5).fill(PLAIN_STOCKS.gold),
      Countries_Food: sc.plainStocks?.food ?? new Array(5).fill(PLAIN_STOCKS.food),
      Countries_Recruits: sc.plainStocks?.recruits ?? new Array(5).fill(PLAIN_STOCKS.recruits),
      Countries_Alive: new Array(5).fill('YES'),
      Countries_ArmyPass: new Array(5).fill('NO'),
      Countries_NonAgressionPact: new Array(5).fill('NO'),
      Countries_Troops: new Array(5).fill(0),
      relations: startRelations(sc),
    },
    look: { ...LOOK },
    regions,
    sea_links: sea.map((s) => ({ a: s.a, b: s.b, km: Math.round(s.km), from: pt1(s.from), to: pt1(s.to) })),
    borders: lines.filter((l) => l.regions.length === 2).map((l) => ({ regions: l.regions.slice().sort((a, b) => a - b), line: l.arc.map(pt1) })),
    background: shapes.background,
  };
  const stats = {
    id, ms: Date.now() - t0, regions: n, dropped: part.dropped.length,
    short: nb.short.map((p) => `${sc.regions[p.a].key}-${sc.regions[p.b].key} ${p.km.toFixed(1)} km`),
    minArea: Math.min(...kmArea), maxArea: Math.max(...kmArea), meanArea,
    colorDistances: minDistances(colors),
    fits: places.map((p) => p.fits),
  };
  return { data, stats, misplaced };
}

// The towns a player knows each region by must lie in it (the nearest region for a town on a coast
// that simplification moved): regions are grown from seats, so a moved seat can carry a town off.
function townsOutside(sc, P, shapes) {
  const wrong = [];
  for (const [name, lat, lon, key] of sc.towns ?? []) {
    const xy = P.proj([lon, lat]);
    let best = -1, bestD = Infinity;
    shapes.forEach((m, i) => { const d = pointInMulti(xy, m) ? 0 : distToMulti(xy, m); if (d < bestD) { bestD = d; best = i; } });
    if (sc.regions[best]?.key === key) continue;
    const own = sc.regions.findIndex((r) => r.key === key);
    wrong.push(`${name} in ${sc.regions[best]?.key} (not ${key}, ${own >= 0 ? distToMulti(xy, shapes[own]).toFixed(1) : '?'} px off)`);
  }
  return wrong;
}

// The campaign file's relations: neutral, but for the scenario's pairs of rivals and its own
// relations. A plain start plays them as they stand; the historical start writes its table over the
// attitudes and the "yes" flags it names, and keeps the rest (in V, the Vikings' relations and the
// flags the table leaves at "no").
function startRelations(sc) {
  const rel = neutralRelations(5);
  for (const [a, b] of sc.plainRivals ?? []) rel[a].C_Attitude[b] = rel[b].C_Attitude[a] = RIVALS_ATTITUDE;
  const flags = { alliance: 'C_Alliances', trade: 'C_Tradeing', war: 'C_Wars' };
  for (const { pair: [a, b], att, ...set } of sc.relations ?? []) {
    if (att !== undefined) rel[a].C_Attitude[b] = rel[b].C_Attitude[a] = att;
    for (const [k, field] of Object.entries(flags)) if (set[k]) rel[a][field][b] = rel[b][field][a] = 'YES';
  }
  return rel;
}

// The tutorial's prepared situation on the V map: the Vikings (the player) hold East Anglia with an
// army that may move at once, next to Essex, lightly held by England, with which they are at war;
// Scotland likes them well enough to accept trade.
function tutorial(v) {
  const data = JSON.parse(JSON.stringify(v));
  data.scenario = 'tutorial';
  data.title = 'Tutorial: the Vikings in England';
  const byKey = Object.fromEntries(data.regions.map((r) => [r.key, r]));
  const home = byKey.eastanglia, target = byKey.essex;
  if (!home.Neighbors_IMG.includes(target.Reg_ID)) throw new Error('tutorial: East Anglia must border Essex');
  Object.assign(home, {
    Reg_Owner: 0, Reg_Garrison: 10, Reg_Build_Count: 3, Reg_Build_1: 'Null', Reg_Build_2: 'Null', Reg_Build_3: 'Null',
    Reg_HasArmy: 'YES', InnedArmy_Owner: 0, InnedArmy_Troops: 100, Arm_MovementCounts: 1,
  });
  Object.assign(target, { Reg_Owner: 1, Reg_Garrison: 30, Reg_HasArmy: 'NO', InnedArmy_Owner: -1, InnedArmy_Troops: 0 });
  for (const r of data.regions) if (r.Reg_HasArmy === 'YES' && r !== home) r.Arm_MovementCounts = 0;
  for (const r of data.regions) r.Able_For_Counquer = false;
  const rel = neutralRelations(5);
  const mutual = (a, b, att, { alliance, trade, war } = {}) => {
    rel[a].C_Attitude[b] = att; rel[b].C_Attitude[a] = att;
    if (alliance) { rel[a].C_Alliances[b] = 'YES'; rel[b].C_Alliances[a] = 'YES'; }
    if (trade) { rel[a].C_Tradeing[b] = 'YES'; rel[b].C_Tradeing[a] = 'YES'; }
    if (war) { rel[a].C_Wars[b] = 'YES'; rel[b].C_Wars[a] = 'YES'; }
  };
  mutual(0, 1, -60, { war: true });
  mutual(0, 3, 40); // trade is accepted from an attitude of 6 when Scotland has no grievance
  mutual(1, 2, 67, { alliance: true, trade: true });
  mutual(3, 4, 80, { alliance: true, trade: true });
  mutual(1, 4, -15); mutual(1, 3, -25); mutual(2, 4, 5);
  data.start = {
    Player_ID: 0,
    CurrentingTurn: 1,
    Stop_Bake: 'NO', Stop_Mine: 'NO', Stop_Camp: 'NO',
    Countries_Gold: [400, 250, 150, 200, 160],
    Countries_Food: [100, 75, 25, 65, 50],
    Countries_Recruits: [150, 350, 100, 300, 150],
    Countries_Alive: new Array(5).fill('YES'),
    Countries_ArmyPass: new Array(5).fill('NO'),
    Countries_NonAgressionPact: new Array(5).fill('NO'),
    Countries_Troops: [100, 0, 0, 0, 0],
    relations: rel,
  };
  data.look = { ...data.look };
  TUTORIAL_SIGHTS.forEach((c, i) => { data.look[`T_Color_${i + 1}`] = c; });
  return data;
}

// Compact JSON: one region field per line, coordinate lists on one line.
function serialize(data) {
  return JSON.stringify(data, null, 1).replace(/\[\s+([-\d.,\s]+?)\s+\]/g, (_, inner) => `[${inner.replace(/\s+/g, '')}]`)
    .replace(/\[\s*(\[[-\d.,]+\](?:,\s*\[[-\d.,]+\])*)\s*\]/g, (_, inner) => `[${inner.replace(/\s+/g, '')}]`) + '\n';
}

const only = process.argv.slice(2);
mkdirSync(DATA, { recursive: true });
mkdirSync(OUT, { recursive: true });
const built = {};
for (const id of ['V', 'F1180', 'R']) {
  if (only.length && !only.includes(id) && !(id === 'V' && only.includes('tutorial'))) continue;
  const { data, stats, misplaced } = build(id);
  const file = join(DATA, `${id}.json`);
  // The file is written all the same, to look at; a wrong town fails the run.
  writeFileSync(file, serialize(data));
  if (misplaced.length) {
    console.log(`FAIL ${id}: towns in the wrong region: ${misplaced.join(', ')}`);
    process.exitCode = 1;
    continue;
  }
  built[id] = data;
  const cd = stats.colorDistances;
  console.log(`${id}: ${stats.regions} regions in ${stats.ms} ms, ${stats.dropped} islets dropped, area ${Math.round(stats.minArea)}..${Math.round(stats.maxArea)} km2 (mean ${Math.round(stats.meanArea)}), ` +
    `${data.sea_links.length} sea links, ${(statSync(file).size / 1024).toFixed(0)} KiB; colour dE2000 normal ${cd.normal.d.toFixed(1)}, deutan ${cd.deuteranopia.d.toFixed(1)}, protan ${cd.protanopia.d.toFixed(1)}`);
  if (stats.short.length) console.log(`  borders too short for neighbours: ${stats.short.join(', ')}`);
  const poor = data.regions.filter((r, i) => stats.fits[i].label > 0.15 || stats.fits[i].shield > 0.2).map((r, i) => r.key);
  if (poor.length) console.log(`  crowded: ${poor.join(' ')}`);
  renderPng(data, join(OUT, `${id}.png`));
  renderPng(data, join(OUT, `${id}_ru.png`), { lang: 'ru', anchors: false, width: Math.round(data.map_size[0] / 2) });
}
if (built.V) {
  const t = tutorial(built.V);
  const file = join(DATA, 'tutorial.json');
  writeFileSync(file, serialize(t));
  console.log(`tutorial: ${(statSync(file).size / 1024).toFixed(0)} KiB`);
  renderPng(t, join(OUT, 'tutorial.png'), { width: Math.round(t.map_size[0] / 2) });
}
if (!checkAll(DATA)) process.exitCode = 1;
