// Small planar helpers on rings ([[x, y], ...], closed or not) and polygons ([outer, ...holes]).

export function ringArea(ring) {
  let a = 0;
  for (let i = 0, n = ring.length, j = n - 1; i < n; j = i++) {
    a += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return a / 2; // positive for clockwise on screen (y down)
}

export const polygonArea = (poly) => poly.reduce((s, r, i) => s + (i === 0 ? 1 : -1) * Math.abs(ringArea(r)), 0);
export const multiArea = (multi) => multi.reduce((s, p) => s + polygonArea(p), 0);

export function ringCentroid(ring) {
  let a = 0, cx = 0, cy = 0;
  for (let i = 0, n = ring.length, j = n - 1; i < n; j = i++) {
    const f = ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
    a += f; cx += (ring[j][0] + ring[i][0]) * f; cy += (ring[j][1] + ring[i][1]) * f;
  }
  if (Math.abs(a) < 1e-9) return ring[0];
  return [cx / (3 * a), cy / (3 * a)];
}

export function multiCentroid(multi) {
  let sx = 0, sy = 0, sa = 0;
  for (const p of multi) {
    const a = Math.abs(ringArea(p[0]));
    const c = ringCentroid(p[0]);
    sx += c[0] * a; sy += c[1] * a; sa += a;
  }
  return sa > 0 ? [sx / sa, sy / sa] : multi[0][0][0];
}

export function pointInRing(pt, ring) {
  const [x, y] = pt;
  let inside = false;
  for (let i = 0, n = ring.length, j = n - 1; i < n; j = i++) {
    const [xi, yi] = ring[i], [xj, yj] = ring[j];
    if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export const pointInPolygon = (pt, poly) => pointInRing(pt, poly[0]) && !poly.slice(1).some((h) => pointInRing(pt, h));
export const pointInMulti = (pt, multi) => multi.some((p) => pointInPolygon(pt, p));

export function segDist2(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const l2 = dx * dx + dy * dy;
  let t = l2 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2 : 0;
  t = Math.max(0, Math.min(1, t));
  const x = a[0] + t * dx - p[0], y = a[1] + t * dy - p[1];
  return x * x + y * y;
}

export function distToMulti(pt, multi) {
  let best = Infinity;
  for (const p of multi) for (const r of p) {
    for (let i = 0, n = r.length, j = n - 1; i < n; j = i++) best = Math.min(best, segDist2(pt, r[j], r[i]));
  }
  return Math.sqrt(best);
}

export function bboxOf(multi) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const p of multi) for (const [x, y] of p[0]) {
    if (x < x0) x0 = x; if (y < y0) y0 = y; if (x > x1) x1 = x; if (y > y1) y1 = y;
  }
  return [x0, y0, x1, y1];
}

export const round = (v, q) => Math.round(v / q) * q;
export const roundMulti = (multi, q) => multi.map((p) => p.map((r) => r.map(([x, y]) => [+round(x, q).toFixed(2), +round(y, q).toFixed(2)])));

// Deterministic pseudo-random numbers, so the committed output is reproducible.
export function rng(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Bitmap of a region at a coarse resolution, for fast "is this point inside" tests when placing labels.
export function rasterize(multi, cell) {
  const [x0, y0, x1, y1] = bboxOf(multi);
  const w = Math.ceil((x1 - x0) / cell) + 1, h = Math.ceil((y1 - y0) / cell) + 1;
  const bits = new Uint8Array(w * h);
  const edges = [];
  for (const p of multi) for (const r of p) for (let i = 0, n = r.length, j = n - 1; i < n; j = i++) edges.push([r[j], r[i]]);
  for (let row = 0; row < h; row++) {
    const y = y0 + (row + 0.5) * cell;
    const xs = [];
    for (const [a, b] of edges) {
      if ((a[1] > y) !== (b[1] > y)) xs.push(a[0] + ((y - a[1]) * (b[0] - a[0])) / (b[1] - a[1]));
    }
    xs.sort((u, v) => u - v);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const c0 = Math.max(0, Math.ceil((xs[k] - x0) / cell - 0.5)), c1 = Math.min(w - 1, Math.floor((xs[k + 1] - x0) / cell - 0.5));
      for (let c = c0; c <= c1; c++) bits[row * w + c] = 1;
    }
  }
  return {
    inside(x, y) {
      const c = Math.floor((x - x0) / cell), r = Math.floor((y - y0) / cell);
      return c >= 0 && r >= 0 && c < w && r < h && bits[r * w + c] === 1;
    },
  };
}
