// Draws a scenario file as the game would roughly show it (flat country colours, borders, sea
// crossings, names, and the token anchors), to SVG and then PNG with Debian's rsvg-convert.
import { writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';

const hex = (c) => '#' + c.slice(0, 3).map((v) => Math.round(v * 255).toString(16).padStart(2, '0')).join('');
const path = (multi) => multi.map((poly) => poly.map((r) => 'M' + r.map((p) => p.join(',')).join('L') + 'Z').join('')).join('');
const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

export function renderSvg(data, { lang = 'en', anchors = true } = {}) {
  const [w, h] = data.map_size;
  const look = data.look;
  const out = [];
  out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">`);
  out.push(`<rect width="${w}" height="${h}" fill="${hex(look.Sea_Color)}"/>`);
  const allLand = path(data.background) + data.regions.map((r) => path(r.polygons)).join('');
  out.push(`<path d="${allLand}" fill="none" stroke="${hex(look.Coast_Halo_Color)}" stroke-width="9" stroke-linejoin="round"/>`);
  out.push(`<path d="${path(data.background)}" fill="${hex(look.Background_Land_Color)}" stroke="#9b927f" stroke-width="1"/>`);
  for (const r of data.regions) {
    out.push(`<path d="${path(r.polygons)}" fill="${hex(data.countries[r.Reg_Owner].Countries_Colors)}" fill-rule="evenodd"/>`);
  }
  // Inner borders thin, borders between countries thick, drawn from the shared border lines.
  const owner = (i) => data.regions[i].Reg_Owner;
  for (const b of data.borders) {
    const d = 'M' + b.line.map((p) => p.join(',')).join('L');
    const thick = b.regions.length === 2 && owner(b.regions[0]) !== owner(b.regions[1]);
    if (b.regions.length === 2) out.push(`<path d="${d}" fill="none" stroke="${hex(thick ? look.Country_Border_Color : look.Border_Color)}" stroke-width="${thick ? 4 : 2}" stroke-linejoin="round" stroke-linecap="round" opacity="${thick ? 0.95 : 0.8}"/>`);
  }
  for (const r of data.regions) out.push(`<path d="${path(r.polygons)}" fill="none" stroke="#2a1a0e" stroke-width="1.2" opacity="0.6"/>`);
  for (const s of data.sea_links) {
    out.push(`<line x1="${s.from[0]}" y1="${s.from[1]}" x2="${s.to[0]}" y2="${s.to[1]}" stroke="${hex(look.Sea_Link_Color)}" stroke-width="5" stroke-dasharray="14 10" stroke-linecap="round"/>`);
  }
  if (anchors) {
    for (const r of data.regions) {
      const a = r.anchors;
      const c = hex(data.countries[r.Reg_Owner].Countries_Colors);
      const f = hex(data.countries[r.Reg_Owner].Countries_FlagsColors);
      out.push(`<path d="M${a.shield[0] - 26},${a.shield[1] - 30}h52v30q0,26 -26,32q-26,-6 -26,-32z" fill="${c}" stroke="#f5d680" stroke-width="3"/>`);
      out.push(`<circle cx="${a.shield[0]}" cy="${a.shield[1] - 4}" r="9" fill="${f}"/>`);
      out.push(`<rect x="${a.strip[0] - 60}" y="${a.strip[1] - 18}" width="120" height="36" rx="6" fill="#1c120a" opacity="0.45"/>`);
      if (r.Reg_HasArmy === 'YES') {
        const ac = hex(data.countries[r.InnedArmy_Owner].Countries_Colors);
        out.push(`<rect x="${a.army[0] - 26}" y="${a.army[1] - 40}" width="52" height="58" rx="4" fill="${ac}" stroke="#f5d680" stroke-width="3"/>`);
        out.push(`<rect x="${a.army[0] - 30}" y="${a.army[1] + 18}" width="60" height="24" rx="8" fill="#1c120a"/>`);
        out.push(`<text x="${a.army[0]}" y="${a.army[1] + 36}" font-family="DejaVu Serif" font-weight="bold" font-size="18" fill="#f8eed4" text-anchor="middle">${r.InnedArmy_Troops}</text>`);
      } else {
        out.push(`<circle cx="${a.army[0]}" cy="${a.army[1]}" r="7" fill="none" stroke="#1c120a" stroke-width="2" opacity="0.6"/>`);
      }
    }
  }
  for (const r of data.regions) {
    const [x, y] = r.anchors.label;
    const name = esc(lang === 'ru' ? r.name_ru : r.name_en);
    out.push(`<text x="${x}" y="${y + 8}" font-family="DejaVu Serif" font-weight="bold" font-size="24" text-anchor="middle" fill="#22140a" stroke="#f6ecd2" stroke-width="5" stroke-linejoin="round" paint-order="stroke">${name}</text>`);
  }
  // Legend.
  data.countries.forEach((c, i) => {
    const y = 40 + i * 40;
    out.push(`<rect x="30" y="${y}" width="30" height="30" rx="4" fill="${hex(c.Countries_Colors)}" stroke="#1c120a"/>`);
    out.push(`<text x="72" y="${y + 23}" font-family="DejaVu Serif" font-weight="bold" font-size="24" fill="#22140a" stroke="#f6ecd2" stroke-width="5" paint-order="stroke">${esc(lang === 'ru' ? c.name_ru : c.name_en)}</text>`);
  });
  out.push('</svg>');
  return out.join('\n');
}

export function renderPng(data, file, opts = {}) {
  const svg = renderSvg(data, opts);
  const svgFile = file.replace(/\.png$/, '.svg');
  writeFileSync(svgFile, svg);
  const args = ['-o', file];
  if (opts.width) args.push('-w', String(opts.width));
  execFileSync('rsvg-convert', [...args, svgFile]);
}
