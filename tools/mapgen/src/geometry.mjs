// Real geography to region shapes: land from Natural Earth, a conformal conic projection fitted to the
// map, one Voronoi cell per seat on each landmass, a shared-border topology, simplification, roughened
// inner borders, land neighbours and sea crossings.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import * as topoClient from 'topojson-client';
import * as topoServer from 'topojson-server';
import * as topoSimplify from 'topojson-simplify';
import { geoConicConformal, geoDistance, geoLength } from 'd3-geo';
import { Delaunay } from 'd3-delaunay';
import pc from 'polygon-clipping';
import {
  multiArea, polygonArea, ringArea, multiCentroid, pointInMulti, pointInPolygon, pointInRing, distToMulti,
  roundMulti, rng, segDist2,
} from './polygons.mjs';

const require = createRequire(import.meta.url);
const WORLD = JSON.parse(readFileSync(require.resolve('world-atlas/countries-10m.json'), 'utf8'));
const EARTH_KM = 6371.0088;

export const PARAMS = {
  minIsletKm2: 35, // smaller islands are dropped: at full zoom-out they are a few pixels
  maxIsletKm: 120, // an island further than this from every region is dropped
  relaxSteps: 6, // generator pull towards the cell centroid, for more even sizes
  relaxPull: 0.75,
  landNeighbourKm: 3,
  seaCrossingKm: 100,
  simplifyPx2: 0.6, // triangle area (map px^2) below which coast vertices go
  roughStepPx: 7, // inner borders are subdivided down to about this length
  roughAmp: 0.2, // midpoint displacement, as a share of the segment length
  straightPx: 40, // a frontier segment longer than this is a cut line, not a real border
  backgroundMinKm2: 60,
  sceneryBeyondPx: 1400,
  // Past the map's edge the scenery is only seen zoomed out (at half scale or less) and in the menu's
  // small pictures: its coasts are simplified this much more coarsely (triangle area, map px^2).
  sceneryBeyondSimplifyPx2: 30,
};

function bboxOfCoords(coords) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  const walk = (c) => {
    if (typeof c[0] === 'number') {
      if (c[0] < x0) x0 = c[0]; if (c[1] < y0) y0 = c[1]; if (c[0] > x1) x1 = c[0]; if (c[1] > y1) y1 = c[1];
    } else c.forEach(walk);
  };
  walk(coords);
  return [x0, y0, x1, y1];
}

const asMulti = (g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates);

export function makeProjection(sc) {
  const { lon, lat } = sc.view;
  const outline = [];
  for (let i = 0; i <= 40; i++) {
    const t = i / 40;
    outline.push([lon[0] + (lon[1] - lon[0]) * t, lat[0]], [lon[0] + (lon[1] - lon[0]) * t, lat[1]]);
    outline.push([lon[0], lat[0] + (lat[1] - lat[0]) * t], [lon[1], lat[0] + (lat[1] - lat[0]) * t]);
  }
  const proj = geoConicConformal().parallels(sc.parallels).rotate([-sc.centerLon, 0]);
  proj.fitHeight(sc.height, { type: 'MultiPoint', coordinates: outline });
  const xs = outline.map((p) => proj(p)[0]);
  const ys = outline.map((p) => proj(p)[1]);
  const [tx, ty] = proj.translate();
  proj.translate([tx - Math.min(...xs), ty - Math.min(...ys)]);
  const width = Math.ceil(Math.max(...xs) - Math.min(...xs));
  const height = Math.ceil(Math.max(...ys) - Math.min(...ys));
  // Kilometres per map pixel at the middle of the map (the projection is conformal, so this is
  // the same in every direction there).
  const mid = [width / 2, height / 2];
  const kmPerPx = geoDistance(proj.invert(mid), proj.invert([mid[0] + 10, mid[1]])) * EARTH_KM / 10;
  return { proj, width, height, kmPerPx };
}

function projectMulti(multi, proj) {
  return multi.map((p) => p.map((r) => r.map((c) => proj(c))));
}

// Playable land (the union of the chosen countries, cut by the scenario's frontier) and the
// surrounding land that is only scenery, both in map pixels.
export function buildLand(sc, P) {
  const geoms = WORLD.objects.countries.geometries;
  const { lon, lat } = sc.view;
  const pad = 9;
  const box = [[[lon[0] - pad, lat[0] - pad], [lon[1] + pad, lat[0] - pad], [lon[1] + pad, lat[1] + pad], [lon[0] - pad, lat[1] + pad], [lon[0] - pad, lat[0] - pad]]];
  const inPlay = geoms.filter((g) => sc.countries.includes(g.id));
  let playable = asMulti(topoClient.merge(WORLD, inPlay));
  playable = pc.intersection(playable, box);
  if (sc.clip) playable = pc.intersection(playable, [[...sc.clip, sc.clip[0]]]);
  // Islands that Natural Earth leaves out at this scale but a player of the age looks for.
  const drawn = (sc.islets ?? []).map((isl) => [isl.ring.map(([la, lo]) => [lo, la]).concat([[isl.ring[0][1], isl.ring[0][0]]])]);
  if (drawn.length) playable = pc.union(playable, ...drawn.map((p) => [p]));
  const around = geoms.filter((g) => {
    if (!g.type) return false;
    const b = bboxOfCoords(asMulti(topoClient.feature(WORLD, g).geometry));
    return b[2] >= box[0][0][0] && b[0] <= box[0][1][0] && b[3] >= box[0][0][1] && b[1] <= box[0][2][1];
  });
  let all = pc.intersection(asMulti(topoClient.merge(WORLD, around)), box);
  let background = pc.difference(all, playable);

  const rect = [[[0, 0], [P.width, 0], [P.width, P.height], [0, P.height], [0, 0]]];
  playable = roundMulti(pc.intersection(projectMulti(playable, P.proj), rect), 0.01);
  // The scenery runs on past the map's edge, so that where the widest zoom shows the edge the land
  // goes on into the distance instead of ending in a straight cut.
  const m = PARAMS.sceneryBeyondPx;
  const beyond = [[[-m, -m], [P.width + m, -m], [P.width + m, P.height + m], [-m, P.height + m], [-m, -m]]];
  background = roundMulti(pc.intersection(projectMulti(background, P.proj), beyond), 0.01);
  const px2PerKm2 = 1 / (P.kmPerPx * P.kmPerPx);
  background = background.filter((p) => polygonArea(p) >= PARAMS.backgroundMinKm2 * px2PerKm2);
  return { playable, background };
}

// The region partition: Voronoi cells of the generators on each landmass, cut to the land. Pieces of
// a cell cut off from its seat join the region they border most; islands without a seat join the
// nearest region, or are dropped when tiny or far.
export function partition(sc, P, land) {
  const px2PerKm2 = 1 / (P.kmPerPx * P.kmPerPx);
  const seats = sc.regions.map((r) => P.proj([r.at[1], r.at[0]]));
  const masses = land.playable.map((poly) => ({ poly, area: polygonArea(poly), seeds: [] }));
  seats.forEach((s, i) => {
    let m = masses.findIndex((mm) => pointInPolygon(s, mm.poly));
    if (m < 0) throw new Error(`${sc.regions[i].key}: seat ${sc.regions[i].at} is not on land`);
    masses[m].seeds.push(i);
  });

  // A region whose seat lies off its historical centre (Tara near Dublin, Colchester near Ipswich)
  // grows from its own point, `grow`, which the relaxation leaves where it is.
  const fixed = sc.regions.map((r) => !!r.grow);
  const gens = sc.regions.map((r, i) => (r.grow ? P.proj([r.grow[1], r.grow[0]]) : seats[i].slice()));
  const pull = new Array(seats.length).fill(PARAMS.relaxPull);
  // The towns each region is known by are fixed generators of its cell too, so that a border runs
  // between two towns of different regions rather than wherever the seats' halfway line falls.
  const keyIndex = new Map(sc.regions.map((r, i) => [r.key, i]));
  const towns = (sc.towns ?? []).map(([name, lat, lon, key]) => {
    if (!keyIndex.has(key)) throw new Error(`town ${name}: unknown region ${key}`);
    return { at: P.proj([lon, lat]), ri: keyIndex.get(key) };
  });
  // A coastal town that the land's outline leaves in the water still draws its cell on the nearest land.
  for (const t of towns) {
    t.mass = masses.findIndex((mm) => pointInPolygon(t.at, mm.poly));
    if (t.mass >= 0) continue;
    let best = -1, bestD = 10;
    masses.forEach((mm, mi) => { const d = distToMulti(t.at, [mm.poly]); if (d < bestD) { bestD = d; best = mi; } });
    t.mass = best;
  }
  const ownPoints = (ri, mi) => [seats[ri], ...towns.filter((t) => t.ri === ri && t.mass === mi).map((t) => t.at)];
  let cells;
  const compute = () => {
    const out = seats.map(() => []);
    masses.forEach((mass, mi) => {
      if (!mass.seeds.length) return;
      const mine = towns.filter((t) => t.mass === mi);
      if (mass.seeds.length === 1 && mine.every((t) => t.ri === mass.seeds[0])) { out[mass.seeds[0]].push(mass.poly); return; }
      const owner = [...mass.seeds, ...mine.map((t) => t.ri)];
      const del = Delaunay.from([...mass.seeds.map((i) => gens[i]), ...mine.map((t) => t.at)]);
      const vor = del.voronoi([-500, -500, P.width + 500, P.height + 500]);
      const byRegion = new Map();
      owner.forEach((ri, k) => {
        const cell = vor.cellPolygon(k);
        if (!cell) return;
        if (!byRegion.has(ri)) byRegion.set(ri, []);
        byRegion.get(ri).push(cell);
      });
      // A region's cells joined, cut to the land; a piece holding neither its seat nor one of its
      // towns (cut off across a bay) goes to the neighbour across its longest border.
      for (const [ri, polys] of byRegion) {
        const pieces = pc.intersection(pc.union(...polys.map((c) => [[c]])), mass.poly);
        const own = ownPoints(ri, mi);
        for (const piece of pieces) {
          if (own.some((q) => pointInPolygon(q, piece))) { out[ri].push(piece); continue; }
          const across = new Map();
          const ring = piece[0];
          for (let i = 0, n = ring.length, j = n - 1; i < n; j = i++) {
            const a = ring[j], b = ring[i];
            const len = Math.hypot(b[0] - a[0], b[1] - a[1]);
            if (len < 1e-6) continue;
            const m = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
            const nrm = [(b[1] - a[1]) / len, -(b[0] - a[0]) / len];
            for (const sgn of [1, -1]) {
              const q = [m[0] + sgn * nrm[0] * 0.2, m[1] + sgn * nrm[1] * 0.2];
              if (pointInPolygon(q, piece) || !pointInPolygon(q, mass.poly)) continue;
              const other = owner[del.find(q[0], q[1])];
              if (other !== ri) across.set(other, (across.get(other) || 0) + len);
            }
          }
          let best = -1, bestLen = 0;
          for (const [k, v] of across) if (v > bestLen) { best = k; bestLen = v; }
          out[best >= 0 ? best : ri].push(piece);
        }
      }
    });
    return out.map((polys) => (polys.length > 1 ? pc.union(...polys.map((p) => [p])) : polys));
  };

  for (let step = 0; step <= PARAMS.relaxSteps; step++) {
    cells = compute();
    if (step === PARAMS.relaxSteps) break;
    cells.forEach((c, i) => {
      if (fixed[i]) return;
      const main = c.filter((p) => pointInPolygon(seats[i], p));
      const cen = multiCentroid(main.length ? main : c);
      gens[i] = [seats[i][0] + pull[i] * (cen[0] - seats[i][0]), seats[i][1] + pull[i] * (cen[1] - seats[i][1])];
    });
  }
  // A seat must stay inside its own region; where the pull moved the border past it, pull less.
  for (let guard = 0; guard < 12; guard++) {
    const bad = cells.map((c, i) => !pointInMulti(seats[i], c) || distToMulti(seats[i], c) < 4).map((b, i) => (b ? i : -1)).filter((i) => i >= 0);
    if (!bad.length) break;
    for (const i of bad) {
      pull[i] *= 0.5;
      gens[i] = [seats[i][0] + (gens[i][0] - seats[i][0]) * 0.5, seats[i][1] + (gens[i][1] - seats[i][1]) * 0.5];
    }
    cells = compute();
  }

  // Islands without a seat join the nearest region, nearest first, so that an island chain is
  // taken up link by link (Yell and Unst through Shetland's mainland). An island holding one of a
  // region's `isles` points joins that region first (Skye to the Hebrides, not to the nearer Ross);
  // the scenario's own islets are kept whatever their size.
  const keep = (sc.islets ?? []).map((isl) => P.proj([isl.ring[0][1], isl.ring[0][0]]));
  const forced = [
    ...sc.regions.flatMap((r, i) => (r.isles ?? []).map(([la, lo]) => ({ at: P.proj([lo, la]), to: i }))),
    ...towns.map((t) => ({ at: t.at, to: t.ri })),
  ];
  const dropped = [];
  const islets = [];
  for (const m of masses.filter((mm) => !mm.seeds.length)) {
    const km2 = m.area / px2PerKm2;
    const kept = keep.some((q) => distToMulti(q, [m.poly]) < 1) || towns.some((t) => pointInPolygon(t.at, m.poly));
    if (km2 < PARAMS.minIsletKm2 && !kept) dropped.push(km2);
    else islets.push({ poly: m.poly, km2, probe: m.poly[0].filter((_, k) => k % 2 === 0), to: forced.find((f) => pointInPolygon(f.at, m.poly))?.to });
  }
  const gap = (isl, multi) => Math.min(...isl.probe.map((p) => distToMulti(p, multi)));
  for (const isl of islets) isl.dist = cells.map((c) => gap(isl, c));
  for (const isl of islets.filter((x) => x.to !== undefined)) {
    cells[isl.to] = cells[isl.to].concat([isl.poly]);
    for (const other of islets) other.dist[isl.to] = Math.min(other.dist[isl.to], gap(other, [isl.poly]));
  }
  let open = islets.filter((x) => x.to === undefined);
  while (open.length) {
    let pick = null, to = -1, d = Infinity;
    for (const isl of open) isl.dist.forEach((v, i) => { if (v < d) { d = v; pick = isl; to = i; } });
    if (d * P.kmPerPx > PARAMS.maxIsletKm) { for (const isl of open) dropped.push(isl.km2); break; }
    cells[to] = cells[to].concat([pick.poly]);
    open = open.filter((x) => x !== pick);
    for (const isl of open) isl.dist[to] = Math.min(isl.dist[to], gap(isl, [pick.poly]));
  }
  // A detached piece that touches another region while its own region is further off (a cape cut
  // off by a cell border and left as a separate polygon) goes to the region it touches.
  for (let i = 0; i < cells.length; i++) {
    const keep = [];
    for (const p of cells[i]) {
      if (pointInPolygon(seats[i], p) || towns.some((t) => t.ri === i && pointInPolygon(t.at, p))) { keep.push(p); continue; }
      const probe = p[0].filter((_, k) => k % 2 === 0);
      const gapTo = (multi) => Math.min(...probe.map((q) => distToMulti(q, multi)));
      const own = gapTo(cells[i].filter((x) => x !== p));
      let best = -1, bestD = Infinity;
      cells.forEach((c, j) => { if (j !== i) { const d = gapTo(c); if (d < bestD) { bestD = d; best = j; } } });
      if (best >= 0 && bestD < 1 && own > 10) cells[best] = pc.union(cells[best], [p]);
      else keep.push(p);
    }
    cells[i] = keep;
  }
  return { cells: cells.map((c) => roundMulti(c, 0.01)), seats, gens, towns, dropped };
}

// Where a cell border meets the land frontier it adds a vertex that the scenery polygon lacks; put
// it into the scenery's ring too, or the two sides of that frontier would not become one shared arc.
export function insertSharedVertices(background, cells) {
  const cell = 4;
  const grid = new Map();
  for (const multi of cells) for (const poly of multi) for (const ring of poly) for (const p of ring) {
    const key = `${Math.floor(p[0] / cell)},${Math.floor(p[1] / cell)}`;
    if (!grid.has(key)) grid.set(key, []);
    grid.get(key).push(p);
  }
  const tol2 = 0.02 * 0.02;
  return background.map((poly) => poly.map((ring) => {
    const out = [ring[0]];
    for (let i = 1; i < ring.length; i++) {
      const a = ring[i - 1], b = ring[i];
      const found = [];
      const gx0 = Math.floor(Math.min(a[0], b[0]) / cell), gx1 = Math.floor(Math.max(a[0], b[0]) / cell);
      const gy0 = Math.floor(Math.min(a[1], b[1]) / cell), gy1 = Math.floor(Math.max(a[1], b[1]) / cell);
      if ((gx1 - gx0 + 1) * (gy1 - gy0 + 1) < 40000) {
        for (let gx = gx0; gx <= gx1; gx++) for (let gy = gy0; gy <= gy1; gy++) {
          for (const p of grid.get(`${gx},${gy}`) || []) {
            if ((p[0] === a[0] && p[1] === a[1]) || (p[0] === b[0] && p[1] === b[1])) continue;
            if (segDist2(p, a, b) < tol2) found.push(p);
          }
        }
      }
      const len2 = (b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2;
      found.sort((p, q) => (((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1])) - ((q[0] - a[0]) * (b[0] - a[0]) + (q[1] - a[1]) * (b[1] - a[1]))) / len2);
      for (const p of found) if (out[out.length - 1][0] !== p[0] || out[out.length - 1][1] !== p[1]) out.push(p);
      out.push(b);
    }
    return out;
  }));
}

// Shared borders are built once, as topology arcs, so simplification and roughening keep both sides
// of every border identical.
export function topology(cells, background) {
  const geoms = cells.map((c, i) => ({ type: 'MultiPolygon', coordinates: c, id: i }));
  return topoServer.topology({
    regions: { type: 'GeometryCollection', geometries: geoms },
    background: { type: 'GeometryCollection', geometries: background.length ? [{ type: 'MultiPolygon', coordinates: background }] : [] },
  });
}

function arcUsers(topo) {
  const users = topo.arcs.map(() => ({ regions: new Set(), background: false }));
  const visit = (arcsNested, fn) => {
    for (const x of arcsNested) {
      if (Array.isArray(x)) visit(x, fn);
      else fn(x < 0 ? ~x : x);
    }
  };
  topo.objects.regions.geometries.forEach((g, i) => visit(g.arcs, (a) => users[a].regions.add(i)));
  for (const g of topo.objects.background.geometries) visit(g.arcs, (a) => { users[a].background = true; });
  return users;
}

// Land neighbours: regions sharing at least PARAMS.landNeighbourKm of border.
export function landNeighbours(topo, P, n) {
  const users = arcUsers(topo);
  const shared = new Map();
  topo.arcs.forEach((arc, a) => {
    const u = [...users[a].regions];
    if (u.length !== 2) return;
    const km = geoLength({ type: 'LineString', coordinates: arc.map((p) => P.proj.invert(p)) }) * EARTH_KM;
    const key = u[0] < u[1] ? `${u[0]},${u[1]}` : `${u[1]},${u[0]}`;
    shared.set(key, (shared.get(key) || 0) + km);
  });
  const pairs = [];
  for (const [key, km] of shared) {
    const [a, b] = key.split(',').map(Number);
    pairs.push({ a, b, km });
  }
  return { pairs: pairs.filter((p) => p.km >= PARAMS.landNeighbourKm), short: pairs.filter((p) => p.km < PARAMS.landNeighbourKm) };
}

export function simplify(topo, P) {
  // A point past the map's edge weighs less, so that it goes where a point on the map of the same
  // weight would stay. Shared arcs lie on the map, so both sides of every border still match.
  const beyond = ([x, y]) => x < 0 || y < 0 || x > P.width || y > P.height;
  const lighter = PARAMS.simplifyPx2 / PARAMS.sceneryBeyondSimplifyPx2;
  const weight = (t) => topoSimplify.planarTriangleArea(t) * (beyond(t[1]) ? lighter : 1);
  const pre = topoSimplify.presimplify(topo, weight);
  return topoSimplify.simplify(pre, PARAMS.simplifyPx2);
}

// Inner borders are straight Voronoi edges; roughen each of them once (midpoint displacement with a
// fixed seed), keeping every new point inside the two regions it separates.
export function roughen(topo, cellsBefore, backgroundBefore, seed, towns = []) {
  const users = arcUsers(topo);
  const rand = rng(seed);
  topo.arcs.forEach((arc, a) => {
    const u = [...users[a].regions];
    const inner = u.length === 2 && !users[a].background;
    const frontier = u.length === 1 && users[a].background;
    if (!inner && !frontier) return;
    const both = inner ? cellsBefore[u[0]].concat(cellsBefore[u[1]]) : cellsBefore[u[0]].concat(backgroundBefore);
    const rough = (amp) => {
      const out = [arc[0]];
      for (let i = 1; i < arc.length; i++) {
        // Real frontiers from Natural Earth have short segments and stay as they are; the long straight
        // ones are cut lines (the Scheldt-Meuse-Saône-Rhône frontier) and get roughened like inner borders.
        const long = Math.hypot(arc[i][0] - arc[i - 1][0], arc[i][1] - arc[i - 1][1]) > PARAMS.straightPx;
        if (inner || long) {
          const pts = [];
          displace(arc[i - 1], arc[i], 0, pts, rand, amp);
          for (const p of pts) out.push(pointInMulti(p.pt, both) && distToMulti(p.pt, both) > 1.5 ? p.pt : p.base);
        }
        out.push(arc[i]);
      }
      return out;
    };
    // A town near the border must stay on its side, and clear of the line: where the roughened line
    // would pass over one, the border is roughened less, down to straight.
    const near = towns.filter((t) => segDistToLine(t.at, arc) < PARAMS.roughAmp * PARAMS.straightPx * 4);
    let out = rough(PARAMS.roughAmp);
    for (let amp = PARAMS.roughAmp / 2; near.some((t) => crossed(t.at, arc, out)); amp /= 2) out = amp < 0.02 ? arc.slice() : rough(amp);
    topo.arcs[a] = out;
  });
}

const segDistToLine = (pt, line) => {
  let best = Infinity;
  for (let i = 1; i < line.length; i++) best = Math.min(best, segDist2(pt, line[i - 1], line[i]));
  return Math.sqrt(best);
};

// Whether a point lies between a line and its roughened copy, or within 2 px of the copy.
function crossed(pt, before, after) {
  if (before === after) return false;
  return pointInRing(pt, [...before, ...after.slice().reverse()]) ||
    (segDistToLine(pt, after) < 2 && segDistToLine(pt, before) >= 2);
}

function displace(a, b, depth, out, rand, amp) {
  const len = Math.hypot(b[0] - a[0], b[1] - a[1]);
  if (len < PARAMS.roughStepPx * 2 || depth > 9) return;
  const nrm = [-(b[1] - a[1]) / len, (b[0] - a[0]) / len];
  const off = (rand() * 2 - 1) * amp * len;
  const base = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  const m = [base[0] + nrm[0] * off, base[1] + nrm[1] * off];
  const left = [], right = [];
  displace(a, m, depth + 1, left, rand, amp);
  displace(m, b, depth + 1, right, rand, amp);
  out.push(...left, { pt: m, base }, ...right);
}

// Back from topology to one polygon list per region, in map pixels rounded to 0.1, outer rings
// clockwise on screen, rings that simplification squeezed below minPx2 removed.
export function regionShapes(topo, minPx2) {
  const clean = (multi) => {
    const res = [];
    for (const poly of multi) {
      const rings = poly.map((r) => dedupe(r.map(([x, y]) => [Math.round(x * 10) / 10, Math.round(y * 10) / 10])))
        .filter((r) => r.length >= 4 && Math.abs(ringArea(r)) >= minPx2);
      if (!rings.length || rings[0] !== undefined && Math.abs(ringArea(rings[0])) < minPx2) continue;
      const outer = orient(rings[0], true);
      res.push([outer, ...rings.slice(1).map((h) => orient(h, false))]);
    }
    return res.sort((p, q) => polygonArea(q) - polygonArea(p));
  };
  const regions = topo.objects.regions.geometries.map((g) => clean(asMulti(topoClient.feature(topo, g).geometry)));
  const bg = topo.objects.background.geometries.flatMap((g) => clean(asMulti(topoClient.feature(topo, g).geometry)));
  return { regions, background: bg };
}

function dedupe(r) {
  const out = [];
  for (const p of r) if (!out.length || out[out.length - 1][0] !== p[0] || out[out.length - 1][1] !== p[1]) out.push(p);
  return out;
}

function orient(ring, clockwise) {
  const cw = ringArea(ring) > 0;
  return cw === clockwise ? ring : ring.slice().reverse();
}

// Border lines between regions, for drawing: inner borders and country borders are drawn differently.
export function borderLines(topo) {
  const users = arcUsers(topo);
  return topo.arcs.map((arc, a) => ({ arc, regions: [...users[a].regions], background: users[a].background }));
}

// Sea crossings: two coasts facing each other across less than PARAMS.seaCrossingKm of water, where
// the straight line crosses no land and no third coast is nearer to its middle than its two ends.
export function seaLinks(lines, shapes, background, P, landPairs) {
  const isNb = new Set(landPairs.map((p) => `${Math.min(p.a, p.b)},${Math.max(p.a, p.b)}`));
  const maxPx = PARAMS.seaCrossingKm / P.kmPerPx * 1.25;
  const cell = 24;
  const grid = new Map();
  const coast = shapes.map(() => []);
  for (const l of lines) {
    if (l.regions.length !== 1 || l.background) continue;
    const arc = l.arc;
    for (let k = 1; k < arc.length; k++) {
      const a = arc[k - 1], b = arc[k];
      const steps = Math.max(1, Math.ceil(Math.hypot(b[0] - a[0], b[1] - a[1]) / 3));
      for (let s = 0; s < steps; s++) coast[l.regions[0]].push([a[0] + (b[0] - a[0]) * s / steps, a[1] + (b[1] - a[1]) * s / steps]);
    }
  }
  const landAll = shapes.flat().concat(background);
  coast.forEach((pts, i) => {
    for (const p of pts) {
      const key = `${Math.floor(p[0] / cell)},${Math.floor(p[1] / cell)}`;
      if (!grid.has(key)) grid.set(key, []);
      grid.get(key).push([p, i]);
    }
  });
  const nearest = (pt, radius, skip) => {
    let best = Infinity;
    const r = Math.ceil(radius / cell);
    const cx = Math.floor(pt[0] / cell), cy = Math.floor(pt[1] / cell);
    for (let dx = -r; dx <= r; dx++) for (let dy = -r; dy <= r; dy++) {
      for (const [p, i] of grid.get(`${cx + dx},${cy + dy}`) || []) {
        if (skip.includes(i)) continue;
        const d = Math.hypot(p[0] - pt[0], p[1] - pt[1]);
        if (d < best) best = d;
      }
    }
    return best;
  };
  const bestPair = new Map();
  coast.forEach((pts, i) => {
    for (const p of pts) {
      const r = Math.ceil(maxPx / cell);
      const cx = Math.floor(p[0] / cell), cy = Math.floor(p[1] / cell);
      for (let dx = -r; dx <= r; dx++) for (let dy = -r; dy <= r; dy++) {
        for (const [q, j] of grid.get(`${cx + dx},${cy + dy}`) || []) {
          if (j <= i) continue;
          const d = Math.hypot(p[0] - q[0], p[1] - q[1]);
          if (d > maxPx) continue;
          const key = `${i},${j}`;
          const cur = bestPair.get(key);
          if (!cur || d < cur.d) bestPair.set(key, { a: i, b: j, p, q, d });
        }
      }
    }
  });
  const links = [];
  for (const [key, c] of bestPair) {
    if (isNb.has(key)) continue;
    const km = geoDistance(P.proj.invert(c.p), P.proj.invert(c.q)) * EARTH_KM;
    if (km > PARAMS.seaCrossingKm) continue;
    let overLand = false;
    for (let t = 0.1; t <= 0.9 + 1e-9; t += 0.05) {
      const s = [c.p[0] + (c.q[0] - c.p[0]) * t, c.p[1] + (c.q[1] - c.p[1]) * t];
      if (landAll.some((poly) => pointInPolygon(s, poly))) { overLand = true; break; }
    }
    if (overLand) continue;
    const mid = [(c.p[0] + c.q[0]) / 2, (c.p[1] + c.q[1]) / 2];
    if (nearest(mid, c.d / 2 + cell, [c.a, c.b]) < c.d / 2) continue;
    links.push({ a: c.a, b: c.b, km, from: c.p, to: c.q });
  }
  return links;
}

export { multiArea, EARTH_KM, segDist2 };
