// Advance widths of the game's map font, read from the font file the game ships, so that the
// tool reckons with names as wide as the game draws them.
import { readFileSync } from 'node:fs';

// code point -> advance in ems, from the font's character map (format 4) and horizontal metrics.
export function readAdvances(file) {
  const b = readFileSync(file);
  const u16 = (o) => b.readUInt16BE(o), i16 = (o) => b.readInt16BE(o), u32 = (o) => b.readUInt32BE(o);
  const tables = {};
  for (let i = 0, n = u16(4); i < n; i++) tables[b.toString('latin1', 12 + 16 * i, 16 + 16 * i)] = u32(20 + 16 * i);
  const unitsPerEm = u16(tables.head + 18);
  const longMetrics = u16(tables.hhea + 34);
  const advance = (glyph) => u16(tables.hmtx + 4 * Math.min(glyph, longMetrics - 1));
  const cmap = tables.cmap;
  let sub = null;
  for (let i = 0, n = u16(cmap + 2); i < n; i++) {
    const platform = u16(cmap + 4 + 8 * i), encoding = u16(cmap + 6 + 8 * i), at = cmap + u32(cmap + 8 + 8 * i);
    if (platform === 3 && encoding === 1 && u16(at) === 4) sub = at;
  }
  if (sub === null) throw new Error(`${file}: no Unicode character map`);
  const segs = u16(sub + 6) / 2;
  const ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
  const ems = new Map();
  for (let s = 0; s < segs; s++) {
    const start = u16(starts + 2 * s), end = u16(ends + 2 * s), delta = i16(deltas + 2 * s), range = u16(ranges + 2 * s);
    for (let c = start; c <= end && c !== 0xffff; c++) {
      let glyph;
      if (range === 0) glyph = (c + delta) & 0xffff;
      else {
        glyph = u16(ranges + 2 * s + range + 2 * (c - start));
        if (glyph) glyph = (glyph + delta) & 0xffff;
      }
      if (glyph) ems.set(c, advance(glyph) / unitsPerEm);
    }
  }
  return ems;
}
