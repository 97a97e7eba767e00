// Checks on the generated scenario files: what the game's rules rely on, and what makes a map
// playable. Run by `npm run check` and at the end of every generation.
import { readFileSync, statSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { pointInMulti, distToMulti } from './polygons.mjs';
import { minDistances, contrast } from './colors.mjs';
import { SIZES, labelWidth } from './anchors.mjs';

const GREEN = [0, 1, 0, 1];
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
export const MIN_COLOR_DISTANCE = 12; // CIEDE2000, under normal, deuteranopic and protanopic vision
export const MAX_FILE_BYTES = 1024 * 1024;

// Victory table: own count needed and the countries that must be gone (one list per alternative).
const VICTORY = {
  V: [
    { who: 0, need: 5, gone: [[1, 2], [3, 4], [1, 3]] },
    { who: 1, need: 7, gone: [[3, 4]] }, { who: 2, need: 5, gone: [[3, 4]] },
    { who: 3, need: 7, gone: [[1, 2]] }, { who: 4, need: 7, gone: [[1, 2]] },
  ],
  F1180: [
    { who: 0, need: 17, gone: [[1, 2, 3, 4]] },
    ...[1, 2, 3, 4].map((k) => ({ who: k, need: 7, gone: [[0]] })),
  ],
  R: [
    { who: 0, need: 17, gone: [[1, 2, 3, 4]] }, { who: 1, need: 13, gone: [[0]] },
    { who: 2, need: 6, gone: [[0]] }, { who: 3, need: 5, gone: [[0]] }, { who: 4, need: 6, gone: [[0]] },
  ],
};

function checkFile(file, results) {
  const data = JSON.parse(readFileSync(file, 'utf8'));
  const id = data.scenario;
  const rule = VICTORY[id === 'tutorial' ? 'V' : id];
  const ok = (cond, what) => results.push({ file, ok: !!cond, what });
  const regs = data.regions;
  const n = regs.length;

  ok(data.format === 1, 'format 1');
  ok(statSync(file).size < MAX_FILE_BYTES, `file under 1 MiB (${statSync(file).size} bytes)`);
  ok(data.countries.length === 5, 'five countries');
  ok(regs.every((r, i) => r.Reg_ID === i), 'Reg_ID equals the position');
  ok(regs.every((r) => [r.Reg_Owner, r.Reg_TrulyOwner].every((o) => Number.isInteger(o) && o >= 0 && o < 5)), 'owners are country indices');
  ok(regs.every((r) => r.Reg_Build_Count === 2 || r.Reg_Build_Count === 3), 'Reg_Build_Count is 2 or 3');
  ok(regs.every((r) => r.Reg_GarrisonLimit >= 0 && r.Reg_Garrison >= 0 && r.Reg_Garrison <= r.Reg_GarrisonLimit), 'garrisons within limits');
  ok(regs.every((r) => [r.Reg_Build_1, r.Reg_Build_2, r.Reg_Build_3].every((b) => ['Null', 'Bake', 'Mine', 'Camp'].includes(b)) && (r.Reg_Build_Count === 3 || r.Reg_Build_3 === 'Null')), 'building slots valid');
  ok(regs.every((r) => ['Profit_From_Bake', 'Profit_From_Mine', 'Profit_From_Camp'].every((k) => Number.isInteger(r[k]) && r[k] > 0)), 'yields positive');
  ok(regs.every((r) => r.Reg_HasArmy === 'NO' || (r.InnedArmy_Owner >= 0 && r.InnedArmy_Owner < 5 && r.InnedArmy_Troops > 0 && r.InnedArmy_Troops <= data.army_template.Arm_TroopsLimit)), 'starting armies valid');
  ok(data.army_template.Arm_TroopsLimit > 100, 'Arm_TroopsLimit above 100');
  ok(Object.values(data.tuning).every((v) => Number.isInteger(v) && v > 0), 'tuning values positive');
  const z = data.zoom;
  ok([z.Map_V_Size, z.Map_F1180_Size, z.Map_R_Size].every((m) => z.Map_Min_Scale < m) && z.Map_CloseSizeAdding > 0, 'zoom minimum below every maximum');

  // Neighbours.
  ok(regs.every((r) => r.Neighbors_IMG.every((j) => Number.isInteger(j) && j >= 0 && j < n && j !== r.Reg_ID)), 'neighbour indices valid');
  ok(regs.every((r) => r.Neighbors_IMG.every((j) => regs[j].Neighbors_IMG.includes(r.Reg_ID))), 'neighbour lists symmetric');
  const seen = new Set([0]);
  const queue = [0];
  while (queue.length) for (const j of regs[queue.shift()].Neighbors_IMG) if (!seen.has(j)) { seen.add(j); queue.push(j); }
  ok(seen.size === n, `map connected (${seen.size} of ${n} reached)`);
  ok(regs.every((r) => pointInMulti(r.seat.xy, r.polygons)), 'every seat inside its polygon');
  const outside = regs.filter((r) => !pointInMulti(r.RegCenter, r.polygons) || !pointInMulti(r.anchors.shield, r.polygons));
  ok(!outside.length, `RegCenter and shield inside the region ${outside.map((r) => r.key).join(' ')}`);
  // A name may stand over the sea beside an island smaller than itself, but not far from it.
  const far = regs.filter((r) => !pointInMulti(r.anchors.label, r.polygons) && distToMulti(r.anchors.label, r.polygons) > 40);
  ok(!far.length, `names at their regions ${far.map((r) => r.key).join(' ')}`);
  for (const lang of ['en', 'ru']) {
    const hits = coveredNames(regs, lang);
    ok(!hits.length, `names clear of names, shields, strips and armies (${lang}) ${hits.join(', ')}`);
  }
  const [w, h] = data.map_size;
  ok(regs.every((r) => r.polygons.flat(2).every(([x, y]) => x >= 0 && y >= 0 && x <= w && y <= h)), 'geometry inside the map');

  // Victory: each row's own count fits on the map, its targets start alive and it is not already won.
  const count = [0, 0, 0, 0, 0];
  for (const r of regs) count[r.Reg_Owner]++;
  for (const v of rule) {
    const alive = v.gone.some((g) => g.every((k) => count[k] > 0));
    const won = count[v.who] >= v.need && v.gone.some((g) => g.every((k) => count[k] === 0));
    ok(v.need <= n && alive && !won, `victory of country ${v.who} reachable (needs ${v.need} of ${n})`);
  }

  // Colours.
  const cols = data.countries.map((c) => c.Countries_Colors);
  ok(cols.every((c, i) => cols.every((d, j) => i === j || !same(c, d))), 'country colours distinct');
  const dist = minDistances(cols.map((c) => c.slice(0, 3)));
  for (const [vision, d] of Object.entries(dist)) ok(d.d >= MIN_COLOR_DISTANCE, `colours apart for ${vision}: dE ${d.d.toFixed(1)}`);
  ok(cols.every((c) => contrast(c.slice(0, 3), [1, 1, 1]) >= 3), 'white text readable on every country colour');
  ok(cols.every((c) => !same(c, GREEN) && !same(c, data.look.DeadCountryMainColor)), 'country colours not marker green nor the dead colour');
  ok(['MyGreen', 'MyBlue', 'MyRed'].every((k) => data.look[k].length === 4 && !same(data.look[k], GREEN)), 'resting marker tints not pure green');
  ok(data.countries.every((c, i) => c.Countries_Flags === `flags/${id === 'tutorial' ? 'V' : id}_${i}` && c.Countries_Buildings === `buildings/${id === 'tutorial' ? 'V' : id}_${i}` && c.Countries_FlagsColors.length === 4), 'flags, flag colours and building marks');

  // Relations are "YES" only where they hold, and mutual.
  const rel = data.start.relations;
  ok(rel.length === 5 && rel.every((r, a) => ['C_Alliances', 'C_Tradeing', 'C_Wars'].every((k) => r[k].every((v, b) => (v === 'YES' || v === 'NO') && v === rel[b][k][a])) && r.C_Attitude.every((v, b) => v === rel[b].C_Attitude[a] && v >= -100 && v <= 100)), 'relations mutual and well formed');
  const stocks = ['Countries_Gold', 'Countries_Food', 'Countries_Recruits'];
  const lim = [data.tuning.Limit_of_Gold, data.tuning.Limit_of_Food, data.tuning.Limit_of_Recruits];
  ok(stocks.every((k, i) => data.start[k].every((v) => v >= 0 && v <= lim[i])), 'starting stocks within limits');

  if (id === 'V') {
    ok(count[0] === 0, 'the Vikings hold no land at the start');
    ok(regs.some((r) => r.Able_For_Counquer), 'landing regions present');
  }
  if (id === 'tutorial') checkTutorial(data, ok);
}

// Every name against every other region's name (which must keep the names' air from it) and its
// own and every other region's shield,
// building strip and army token, as the campaign screen draws them at map scale 1 (the sizes the
// anchors were placed for): the pairs that overlap, as "name/region kind". Strips show only on the
// player's land and tokens only where an army stands, but any region may be the player's or hold
// an army, so all count.
export function coveredNames(regs, lang) {
  const box = ([x, y], [w, h]) => [x - w / 2, y - h / 2, x + w / 2, y + h / 2];
  const over = (a, b) => Math.min(a[2], b[2]) > Math.max(a[0], b[0]) && Math.min(a[3], b[3]) > Math.max(a[1], b[1]);
  const names = regs.map((r) => box(r.anchors.label, [labelWidth(r[`name_${lang}`]), SIZES.labelHeight]));
  const things = regs.flatMap((r) => [
    { r, kind: 'shield', b: box(r.anchors.shield, SIZES.shield) },
    { r, kind: 'strip', b: box(r.anchors.strip, r.Reg_Build_Count === 3 ? SIZES.strip3 : SIZES.strip2) },
    { r, kind: 'army', b: box(r.anchors.army, SIZES.army) },
  ]);
  const hits = [];
  regs.forEach((r, i) => {
    const air = SIZES.labelAir;
    const aired = [names[i][0] - air, names[i][1] - air, names[i][2] + air, names[i][3] + air];
    regs.forEach((o, j) => { if (j > i && over(aired, names[j])) hits.push(`${r.key}/${o.key} name`); });
    for (const t of things) if (over(names[i], t.b)) hits.push(`${r.key}/${t.r.key} ${t.kind}`);
  });
  return hits;
}

// The tutorial's steps must all succeed: build a mine, send 40 recruits to the garrison and 40 to the
// army, trade with Scotland, then take an English region.
function checkTutorial(data, ok) {
  const regs = data.regions, s = data.start, t = data.tuning;
  const mine = regs.filter((r) => r.Reg_Owner === 0);
  ok(s.Player_ID === 0 && mine.length === 1, 'the Vikings are played and hold one region');
  const home = mine[0];
  if (!home) return;
  ok(home.Reg_HasArmy === 'YES' && home.InnedArmy_Owner === 0 && home.Arm_MovementCounts === 1, 'their army stands there and may move');
  ok(home.Reg_Build_1 === 'Null' && s.Countries_Gold[0] >= t.Price_For_Mine + 4 * 5, 'a mine and four garrison presses are affordable');
  ok(s.Countries_Recruits[0] >= 80, 'recruits for the garrison and the army');
  ok(home.Reg_Garrison + 40 <= home.Reg_GarrisonLimit, 'the garrison has room for 40');
  const troops = home.InnedArmy_Troops + 40;
  ok(troops <= data.army_template.Arm_TroopsLimit, 'the army has room for 40');
  const rel = s.relations;
  const targets = home.Neighbors_IMG.map((j) => regs[j]).filter((r) => r.Reg_Owner === 1 && r.Reg_HasArmy !== 'YES' && r.Reg_Garrison < troops);
  ok(rel[0].C_Wars[1] === 'YES' && targets.length > 0, 'an English region at war next door that the army beats');
  // Scotland decides on trade: no grievance and an attitude of at least 6.
  const S = 3, A = 0;
  const alive = [0, 1, 2, 3, 4].filter((i) => regs.some((r) => r.Reg_Owner === i));
  const y = (k, a, b) => rel[a][k][b] === 'YES';
  const grievance = alive.some((i) => (y('C_Alliances', S, i) && y('C_Wars', A, i)) || (y('C_Wars', S, i) && y('C_Tradeing', A, i)) || (y('C_Wars', S, i) && y('C_Alliances', A, i)));
  ok(!grievance && rel[S].C_Attitude[A] >= 6 && !y('C_Tradeing', S, A), 'Scotland accepts a trade offer');
}

export function checkAll(dir) {
  const results = [];
  for (const f of ['V', 'F1180', 'R', 'tutorial']) checkFile(join(dir, `${f}.json`), results);
  for (const r of results) if (!r.ok) console.log(`FAIL ${r.file}: ${r.what}`);
  const failed = results.filter((r) => !r.ok).length;
  console.log(`check: ${results.length - failed} passed, ${failed} failed`);
  return failed === 0;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const dir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'scenarios');
  process.exitCode = checkAll(dir) ? 0 : 1;
}
