// Colour science for the country colours: OKLCH to sRGB, relative luminance, CIEDE2000, and
// colour-blindness simulation (Machado, Oliveira and Fernandes 2009, full severity).
import { rng } from './polygons.mjs';

const toLinear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
const toGamma = (c) => (c <= 0.0031308 ? 12.92 * c : 1.055 * c ** (1 / 2.4) - 0.055);

export function oklchToRgb(L, C, hDeg) {
  const h = (hDeg * Math.PI) / 180;
  const a = C * Math.cos(h), b = C * Math.sin(h);
  const l_ = L + 0.3963377774 * a + 0.2158037573 * b;
  const m_ = L - 0.1055613458 * a - 0.0638541728 * b;
  const s_ = L - 0.0894841775 * a - 1.291485548 * b;
  const l = l_ ** 3, m = m_ ** 3, s = s_ ** 3;
  const lin = [
    4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
    -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
    -0.0041960863 * l - 0.7034186147 * m + 1.707614701 * s,
  ];
  if (lin.some((v) => v < -1e-4 || v > 1 + 1e-4)) return null; // out of the sRGB gamut
  return lin.map((v) => toGamma(Math.min(1, Math.max(0, v))));
}

export const luminance = (rgb) => {
  const [r, g, b] = rgb.map(toLinear);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
export const contrast = (a, b) => {
  const la = luminance(a), lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
};

const MACHADO = {
  protanopia: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
  deuteranopia: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.01182, 0.04294, 0.968881]],
};

export function simulate(rgb, kind) {
  if (kind === 'normal') return rgb;
  const lin = rgb.map(toLinear);
  const m = MACHADO[kind];
  return m.map((row) => toGamma(Math.min(1, Math.max(0, row[0] * lin[0] + row[1] * lin[1] + row[2] * lin[2]))));
}

function rgbToLab(rgb) {
  const [r, g, b] = rgb.map(toLinear);
  const x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const y = 0.2126729 * r + 0.7151522 * g + 0.072175 * b;
  const z = (0.0193339 * r + 0.119192 * g + 0.9503041 * b) / 1.08883;
  const f = (t) => (t > 216 / 24389 ? Math.cbrt(t) : (24389 / 27 * t + 16) / 116);
  const fx = f(x), fy = f(y), fz = f(z);
  return [116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)];
}

export function deltaE2000(rgb1, rgb2) {
  const [L1, a1, b1] = rgbToLab(rgb1), [L2, a2, b2] = rgbToLab(rgb2);
  const rad = Math.PI / 180;
  const C1 = Math.hypot(a1, b1), C2 = Math.hypot(a2, b2), Cb = (C1 + C2) / 2;
  const G = 0.5 * (1 - Math.sqrt(Cb ** 7 / (Cb ** 7 + 25 ** 7)));
  const a1p = (1 + G) * a1, a2p = (1 + G) * a2;
  const C1p = Math.hypot(a1p, b1), C2p = Math.hypot(a2p, b2);
  const h = (a, b) => { const v = Math.atan2(b, a) / rad; return v < 0 ? v + 360 : v; };
  const h1p = h(a1p, b1), h2p = h(a2p, b2);
  const dLp = L2 - L1, dCp = C2p - C1p;
  let dhp = 0;
  if (C1p * C2p !== 0) { dhp = h2p - h1p; if (dhp > 180) dhp -= 360; else if (dhp < -180) dhp += 360; }
  const dHp = 2 * Math.sqrt(C1p * C2p) * Math.sin((dhp / 2) * rad);
  const Lbp = (L1 + L2) / 2, Cbp = (C1p + C2p) / 2;
  let hbp = h1p + h2p;
  if (C1p * C2p !== 0) {
    if (Math.abs(h1p - h2p) > 180) hbp = h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2;
    else hbp = (h1p + h2p) / 2;
  }
  const T = 1 - 0.17 * Math.cos((hbp - 30) * rad) + 0.24 * Math.cos(2 * hbp * rad) + 0.32 * Math.cos((3 * hbp + 6) * rad) - 0.2 * Math.cos((4 * hbp - 63) * rad);
  const dTheta = 30 * Math.exp(-(((hbp - 275) / 25) ** 2));
  const Rc = 2 * Math.sqrt(Cbp ** 7 / (Cbp ** 7 + 25 ** 7));
  const Sl = 1 + (0.015 * (Lbp - 50) ** 2) / Math.sqrt(20 + (Lbp - 50) ** 2);
  const Sc = 1 + 0.045 * Cbp, Sh = 1 + 0.015 * Cbp * T;
  const Rt = -Math.sin(2 * dTheta * rad) * Rc;
  return Math.sqrt((dLp / Sl) ** 2 + (dCp / Sc) ** 2 + (dHp / Sh) ** 2 + Rt * (dCp / Sc) * (dHp / Sh));
}

export const VISIONS = ['normal', 'deuteranopia', 'protanopia'];

// Smallest CIEDE2000 distance between any two colours of the set, under each kind of vision.
export function minDistances(colors) {
  const res = {};
  for (const v of VISIONS) {
    const sim = colors.map((c) => simulate(c, v));
    let best = Infinity, pair = null;
    for (let i = 0; i < sim.length; i++) for (let j = i + 1; j < sim.length; j++) {
      const d = deltaE2000(sim[i], sim[j]);
      if (d < best) { best = d; pair = [i, j]; }
    }
    res[v] = { d: best, pair };
  }
  return res;
}

const WHITE = [1, 1, 1];

// Searches five colours near the given hues that white text reads on (contrast at least minContrast),
// keeping the smallest distance between any two, under normal and colour-blind vision, as large as
// possible. The seed makes the result reproducible.
export function searchCountryColors(hues, { seed = 1, minContrast = 3.2, iterations = 6000, hueSlack = 16 } = {}) {
  const rand = rng(seed);
  const pick = (hue) => {
    for (;;) {
      const L = 0.4 + rand() * 0.28, C = 0.1 + rand() * 0.14, h = hue + (rand() * 2 - 1) * hueSlack;
      const rgb = oklchToRgb(L, C, h);
      if (rgb && contrast(rgb, WHITE) >= minContrast && luminance(rgb) > 0.05) return { L, C, h, dev: Math.abs(h - hue), rgb };
    }
  };
  const score = (set) => {
    const d = minDistances(set.map((s) => s.rgb));
    // Staying near the chosen hue matters a little too: England should stay red.
    return Math.min(d.normal.d * 0.8, d.deuteranopia.d, d.protanopia.d) - 0.08 * set.reduce((s, c) => s + c.dev, 0);
  };
  let cur = hues.map(pick), curScore = score(cur);
  for (let it = 0; it < iterations; it++) {
    const k = Math.floor(rand() * cur.length);
    const next = cur.slice();
    next[k] = pick(hues[k]);
    const s = score(next);
    if (s > curScore) { cur = next; curScore = s; }
  }
  return cur.map((c) => c.rgb.map((v) => Math.round(v * 1000) / 1000));
}
