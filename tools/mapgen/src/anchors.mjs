// Where a region's name, shield, building strip and army token go. Each is a box of the size the
// campaign screen draws at map scale 1; the arrangement (and its place) is chosen so that as much of
// every box as possible lies inside the region, near its visual centre.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import polylabel from 'polylabel';
import { rasterize, pointInMulti, distToMulti } from './polygons.mjs';
import { readAdvances } from './font.mjs';

const ADVANCE = readAdvances(join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'fonts', 'DejaVuSerif-Bold.ttf'));

export const SIZES = {
  labelPx: 24, labelHalo: 5, labelHeight: 28, // DejaVu Serif Bold 24 px with a 5 px halo
  labelAir: 14, // the game keeps half a line between two names, or they read as one
  shield: [64, 64], // the garrison ring round the shield
  strip3: [124, 40], strip2: [84, 40],
  army: [60, 88],
};

// As the game reckons a name's box: its letters' advances, and half the halo on either side.
export const labelWidth = (s) => [...s].reduce((w, c) => w + (ADVANCE.get(c.codePointAt(0)) ?? 0.74), 0) * SIZES.labelPx + SIZES.labelHalo;

// Offsets from the shield centre, for each arrangement tried.
const TEMPLATES = [
  { label: [0, -60], shield: [0, 0], strip: [0, 60], army: [74, 4] },
  { label: [0, -60], shield: [0, 0], strip: [0, 60], army: [-74, 4] },
  { label: [0, -56], shield: [-36, 4], strip: [0, 66], army: [36, 4] },
  { label: [0, 74], shield: [-36, -6], strip: [0, -62], army: [36, -6], cost: 0.3 },
  { label: [0, -58], shield: [0, 0], strip: [74, 34], army: [-66, 10] },
  { label: [0, -46], shield: [-66, 14], strip: [28, 8], army: [62, 58] },
  // For islands smaller than the tokens: shield and army share the little land there is.
  { label: [0, -56], shield: [-8, -8], strip: [0, 60], army: [8, 8], cost: 2.5 },
];

const WEIGHT = { label: 3, shield: 3, strip: 1, army: 3 };
// A name covered, or covering another name, is what makes a map read badly: any overlap between a
// name and another region's box costs more than lying well outside the region.
const NAME_HIT = 12;

// Places every region's furniture (`items[i]`: { multi, seat, nameWidth, slots }), in `order` (the
// tightest first) each clear of those placed before it; then again in the same order, each clear of
// all the others as they now lie, so that a tight region placed early still moves out of the way
// of a larger one's name.
export function placeAll(items, order, rounds = 3) {
  const places = new Array(items.length);
  const others = (i) => places.flatMap((p, j) => (p && j !== i ? p.boxes : []));
  for (let round = 0; round < rounds; round++) {
    for (const i of order) {
      const it = items[i];
      places[i] = placeAnchors(it.multi, it.seat, it.nameWidth, it.slots, others(i));
    }
  }
  return places;
}

// `taken` holds the boxes placed for other regions; overlapping them costs like lying outside, and
// more where a name is involved.
export function placeAnchors(multi, seat, nameWidth, slots, taken = []) {
  const main = [multi.find((p) => pointInMulti(seat, [p])) || multi[0]];
  const [px, py] = polylabel(main[0], 1.0);
  const mask = rasterize(multi, 2);
  const size = { label: [nameWidth, SIZES.labelHeight], shield: SIZES.shield, strip: slots === 3 ? SIZES.strip3 : SIZES.strip2, army: SIZES.army };
  const outside = (cx, cy, [w, h]) => {
    let miss = 0, n = 0;
    const m = 4;
    for (let i = 0; i <= 4; i++) for (let j = 0; j <= 3; j++) {
      const x = cx - w / 2 - m + ((w + 2 * m) * i) / 4, y = cy - h / 2 - m + ((h + 2 * m) * j) / 3;
      n++; if (!mask.inside(x, y)) miss++;
    }
    return miss / n;
  };
  // Inside by more than the mask's grain, so that the exact test agrees.
  const deep = (x, y) => [[0, 0], [3, 0], [-3, 0], [0, 3], [0, -3]].every(([dx, dy]) => mask.inside(x + dx, y + dy));
  const firm = (x, y) => pointInMulti([x, y], multi) && distToMulti([x, y], multi) >= 2;
  const [x0, y0, x1, y1] = bounds(main);
  // Each arrangement also with the name slid sideways, one end still over the shield's column, for
  // regions where the room beside the shield is on one side only.
  const slide = Math.max(0, nameWidth / 2 - 24);
  const templates = TEMPLATES.flatMap((t) => [0, -slide, slide].map((dx, i) => (
    i && !slide ? null : { ...t, label: [t.label[0] + dx, t.label[1]], cost: (t.cost || 0) + (i ? 0.2 : 0) }))).filter(Boolean);
  let best = null;
  const step = Math.max(4, Math.min(10, (x1 - x0) / 40));
  for (let cx = x0; cx <= x1; cx += step) for (let cy = y0; cy <= y1; cy += step) {
    if (!mask.inside(cx, cy)) continue;
    for (const t of templates) {
      let s = t.cost || 0;
      for (const k of Object.keys(WEIGHT)) {
        const bx = cx + t[k][0], by = cy + t[k][1];
        // Covering a name (or being covered) weighs as much for a strip or a token as for a name.
        s += WEIGHT[k] * outside(bx, by, size[k]) + Math.max(WEIGHT[k], WEIGHT.label) * overlap(bx, by, size[k], taken, k);
      }
      // The army point and the shield must lie inside the region, the name should at least start there.
      if (!deep(cx + t.army[0], cy + t.army[1])) s += 500;
      if (!deep(cx + t.shield[0], cy + t.shield[1])) s += 300;
      if (!mask.inside(cx + t.label[0], cy + t.label[1])) s += 20;
      s += Math.hypot(cx - px, cy - py) * 0.004;
      if (best && s >= best.s) continue;
      // The mask's grain can disagree with the outline by a pixel on a small island: the shield and
      // the army point must be inside by the exact test that the checks use.
      if (!firm(cx + t.army[0], cy + t.army[1])) s += 500;
      if (!firm(cx + t.shield[0], cy + t.shield[1])) s += 300;
      // A name out at sea must stay beside its land, or it reads as nobody's.
      const lx = cx + t.label[0], ly = cy + t.label[1];
      if (!mask.inside(lx, ly) && distToMulti([lx, ly], multi) > 30) s += 200;
      if (!best || s < best.s) best = { s, cx, cy, t };
    }
  }
  const at = (k) => [round1(best.cx + best.t[k][0]), round1(best.cy + best.t[k][1])];
  const res = { label: at('label'), shield: at('shield'), strip: at('strip'), army: at('army') };
  const boxes = Object.keys(WEIGHT).map((k) => ({ x: res[k][0], y: res[k][1], w: size[k][0], h: size[k][1], kind: k }));
  const fits = {};
  for (const k of Object.keys(WEIGHT)) fits[k] = outside(res[k][0], res[k][1], size[k]);
  return { anchors: res, fits, inside: pointInMulti(res.army, multi), boxes };
}

// Share of the box covered by the worst overlapping box; two names over each other count triple.
function overlap(x, y, [w, h], taken, kind) {
  let worst = 0;
  for (const b of taken) {
    // Names need air between them, or two stacked names read as one; more above and below.
    const names = kind === 'label' && b.kind === 'label';
    const pad = names ? 16 : 0, side = names ? SIZES.labelAir : 0;
    const ox = Math.min(x + w / 2 + side, b.x + b.w / 2) - Math.max(x - w / 2 - side, b.x - b.w / 2);
    const oy = Math.min(y + h / 2 + pad, b.y + b.h / 2) - Math.max(y - h / 2 - pad, b.y - b.h / 2);
    if (ox <= 0 || oy <= 0) continue;
    const share = ((ox * oy) / (w * h)) * (kind === 'label' && b.kind === 'label' ? 3 : 1);
    worst = Math.max(worst, share + (kind === 'label' || b.kind === 'label' ? NAME_HIT : 0));
  }
  return worst;
}

const round1 = (v) => Math.round(v * 10) / 10;

function bounds(multi) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const [x, y] of multi[0][0]) {
    if (x < x0) x0 = x; if (y < y0) y0 = y; if (x > x1) x1 = x; if (y > y1) y1 = y;
  }
  return [x0, y0, x1, y1];
}
