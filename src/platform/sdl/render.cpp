/*
 * Draws a UI scene without a window, into an ARGB surface in memory, and hands the result back as
 * pixels or writes it as a PNG. Both outputs go through one draw step, which fits the scene to the
 * asked size, draws it, then puts the scene's own size and mapping back. The surface, canvas and
 * drawer are kept between calls, so a later frame can be copied out by its changed rectangles
 * alone. PNG rows are packed in bands side by side and joined in order into one zlib stream.
 */
#include "platform/sdl/render.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {

// Fits the frame's height to the output's, unless that leaves the root narrower than frame.y; then
// the width decides. With frame.y 720, 1920x1080 gives 1.5 (root 1280x720), while 540x960 would
// give a root 405 wide, so the scale becomes 540 / 720 = 0.75 and the root 720x1280. frame.y must
// not be zero, as it divides.
float FrameScale(ui::Vec2 frame, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  float scale = h / frame.y;
  if (w / scale < frame.y) scale = w / frame.y;
  // When this floor applies, the root comes out smaller than the frame instead of being drawn any
  // tinier.
  return std::max(scale, kSmallestScale);
}

void FitSceneToOutput(ui::Scene& scene, int width, int height) {
  const ui::Vec2 frame = scene.reference_frame();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (frame.y > 0 && width > 0 && height > 0) {
    const float scale = FrameScale(frame, width, height);
    // Root size times scale gives back the output size, so the scene covers it without bars.
    scene.SetRootSize({w / scale, h / scale});
    ui::Transform mapping;
    mapping.scale = {scale, scale};
    scene.SetScreenMapping(mapping);
    return;
  }
  // With no usable reference frame the root keeps its height and only its width follows the
  // output's shape. A root without height takes the output's, which makes the scale 1.
  const ui::Vec2 root = scene.root().rect.size;
  const float reference_height = root.y > 0 ? root.y : h;
  const float scale = height > 0 ? h / reference_height : 1;
  scene.SetRootSize({w / scale, reference_height});
  ui::Transform mapping;
  mapping.scale = {scale, scale};
  scene.SetScreenMapping(mapping);
}

namespace {

// A PNG chunk: length, type, data, and the CRC of type and data.
void AppendChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
                 size_t size) {
  auto be32 = [&out](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<unsigned char>(v >> shift));
  };
  // The length counts the data alone, while the CRC below also covers the four type bytes: a
  // 13-byte IHDR is summed over 17.
  be32(static_cast<uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  be32(static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

// One band of rows, "up"-filtered and deflated on its own (ending on a byte boundary, so that
// the bands' streams join into one), with the Adler-32 of what it packed.
struct Band {
  // Rows from `first` up to but not including `end`.
  int first = 0, end = 0;
  std::vector<unsigned char> packed;
  // 1 is the Adler-32 of no bytes, the value a running sum must start from.
  uLong adler = 1;
  // Filtered bytes before packing; joining two Adler-32 sums needs the length of the second.
  size_t raw = 0;
  bool ok = false;
};

// Runs on several threads at once: it only reads the surface and writes nothing but its own band.
// `last` marks the band that closes the joined stream.
void PackBand(const SDL_Surface* surface, Band& band, bool last) {
  const int w = surface->w;
  std::vector<unsigned char> row(1 + static_cast<size_t>(w) * 3), above(row.size());
  auto rgb = [surface, w](int y, unsigned char* out) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) {
      // Alpha is dropped: 0xff102030 becomes the bytes 10, 20, 30 in hex.
      out[3 * x] = static_cast<unsigned char>(src[x] >> 16);
      out[3 * x + 1] = static_cast<unsigned char>(src[x] >> 8);
      out[3 * x + 2] = static_cast<unsigned char>(src[x]);
    }
  };
  z_stream z{};
  // Negative window bits give raw deflate, without a zlib header or trailer, which WritePng adds
  // once for all bands. A failure here leaves `ok` false, so no file is written.
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
  std::vector<unsigned char> filtered(row.size());
  // The filter reaches across the band's edge: the reader has already rebuilt the previous band's
  // last row when it gets here, so the differences must be taken from that row.
  if (band.first > 0) rgb(band.first - 1, above.data() + 1);
  std::vector<unsigned char>& out = band.packed;
  out.resize(deflateBound(&z, static_cast<uLong>(row.size()) * (band.end - band.first)) + 64);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  bool ok = true;
  for (int y = band.first; y < band.end && ok; ++y) {
    rgb(y, row.data() + 1);
    filtered[0] = y == 0 ? 0 : 2;  // none for the first row, then "up"
    // Differences wrap modulo 256: 10 below 200 is stored as 66, and the reader gets 200 + 66 =
    // 266, which is 10 again.
    for (size_t k = 1; k < row.size(); ++k)
      filtered[k] = static_cast<unsigned char>(row[k] - (y == 0 ? 0 : above[k]));
    band.adler = adler32(band.adler, filtered.data(), static_cast<uInt>(filtered.size()));
    band.raw += filtered.size();
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    // A sync flush ends the band on a whole byte without marking the end of the stream, so the
    // next band can follow directly. Only the last band may finish it, or a reader would stop
    // early.
    const int flush = y + 1 < band.end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    const int result = deflate(&z, flush);
    // A full output buffer counts as failure, since deflate may then still hold bytes back.
    ok = z.avail_in == 0 && (result == Z_OK || result == Z_STREAM_END) && z.avail_out > 0;
    // This row becomes the one above; the old contents left in `row` are overwritten on the next
    // pass.
    row.swap(above);
  }
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  band.ok = ok;
}

// Writes an opaque ARGB surface as an 8-bit RGB PNG. Screenshots are written often and read
// rarely: the fastest deflate (runs only) of "up"-filtered rows, in bands packed side by side on
// the processor's cores, costs a few milliseconds at 1920x1080 and still packs the flat areas
// of a screen well.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
#ifdef __EMSCRIPTEN__
  const int cores = 1;  // a browser tab has no threads to spare
#else
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
  const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
#endif
  // At least 64 rows a band, unless the picture itself is shorter: 200 rows on 8 cores make 3
  // bands, split at rows 66 and 133.
  const int bands = std::clamp(surface->h / 64, 1, cores);
  std::vector<Band> parts(static_cast<size_t>(bands));
  for (int b = 0; b < bands; ++b) {
    parts[b].first = surface->h * b / bands;
    parts[b].end = surface->h * (b + 1) / bands;
  }
  {
    std::vector<std::thread> workers;
    for (int b = 1; b < bands; ++b)
      workers.emplace_back(PackBand, surface, std::ref(parts[b]), b + 1 == bands);
    // The calling thread packs the first band itself, so a single band starts no thread. All
    // workers are joined before `parts` is read.
    PackBand(surface, parts[0], bands == 1);
    for (std::thread& t : workers) t.join();
  }
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char header[13] = {};
  for (int k = 0; k < 4; ++k) {
    header[k] = static_cast<unsigned char>(static_cast<uint32_t>(surface->w) >> (24 - 8 * k));
    header[4 + k] = static_cast<unsigned char>(static_cast<uint32_t>(surface->h) >> (24 - 8 * k));
  }
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  AppendChunk(png, "IHDR", header, sizeof header);
  std::vector<unsigned char> data = {0x78, 0x01};  // a zlib stream, fastest level
  uLong adler = 1;
  bool ok = true;
  for (const Band& band : parts) {
    ok = ok && band.ok;
    data.insert(data.end(), band.packed.begin(), band.packed.end());
    // Bands must be combined in row order, as Adler-32 depends on the order of the bytes.
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.raw));
  }
  for (int shift = 24; shift >= 0; shift -= 8)
    data.push_back(static_cast<unsigned char>(adler >> shift));
  AppendChunk(png, "IDAT", data.data(), data.size());
  AppendChunk(png, "IEND", nullptr, 0);
  // Nothing is opened when a band failed, so a file already at that path stays as it was.
  FILE* file = ok ? std::fopen(path.c_str(), "wb") : nullptr;
  if (!file) {
    error =
        "screenshot: cannot write " + path + (ok ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed write;
  // the partial file is then removed.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) {
    error = "screenshot: cannot write " + path;
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace

// What is kept from one frame to the next. Each part is made on first use and leans on the one
// before: the canvas draws into the surface, the drawer onto the canvas.
struct OffscreenRenderer::Impl {
  std::string data_dir;
  bool ttf_started = false;
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SurfaceCanvas> canvas;
  std::unique_ptr<SceneRenderer> drawer;
  // Frames drawn so far, and what the last one changed (see Render).
  uint64_t frames = 0;
  std::vector<SDL_Rect> changed;

  ~Impl() {
    // Released in reverse order of use. Left to the members' own destructors, the drawer and
    // canvas would go only after the surface was freed and the text library shut down.
    drawer.reset();
    canvas.reset();
    if (surface) SDL_FreeSurface(surface);
    if (ttf_started) TTF_Quit();
  }

  // Draws into `surface`, made or remade at the asked size.
  bool Draw(ui::Scene& scene, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
      error = "screenshot: bad size " + std::to_string(width) + " " + std::to_string(height);
      return false;
    }
    if (!ttf_started) {
      if (TTF_Init() != 0) {
        error = std::string("screenshot: cannot start the text renderer: ") + TTF_GetError();
        return false;
      }
      ttf_started = true;
    }
    if (!surface || surface->w != width || surface->h != height) {
      // The new surface is made before the old one is freed, so a failure leaves the canvas with a
      // valid target.
      SDL_Surface* fresh =
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!fresh) {
        error = std::string("screenshot: cannot make an offscreen surface: ") + SDL_GetError();
        return false;
      }
      if (surface) SDL_FreeSurface(surface);
      surface = fresh;
      if (canvas) canvas->SetTarget(surface);
    }
    if (!canvas) canvas = MakeSurfaceCanvas(surface);
    if (!drawer) {
      drawer = std::make_unique<SceneRenderer>(*canvas, data_dir, nullptr);
      if (!drawer->CheckFonts(error)) {
        error = "screenshot: " + error;
        // Dropped so that the next call checks the fonts again instead of drawing with a drawer
        // that failed.
        drawer.reset();
        return false;
      }
    }
    // Saved and put back after drawing, so a caller's scene that is also shown elsewhere keeps its
    // layout size and mapping.
    const ui::Vec2 root_size = scene.root().rect.size;
    const ui::Transform mapping = scene.screen_mapping();
    FitSceneToOutput(scene, width, height);
    scene.PreDraw();
    changed = drawer->DrawRetained(scene, *canvas, surface, 0xff000000u);
    // Counts successful draws only, including those made for a PNG.
    ++frames;
    scene.SetRootSize(root_size);
    scene.SetScreenMapping(mapping);
    return true;
  }
};

OffscreenRenderer::OffscreenRenderer(std::string data_dir) : impl_(std::make_unique<Impl>()) {
  impl_->data_dir = std::move(data_dir);
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Render(ui::Scene& scene, int width, int height, Pixels& out,
                               std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  SDL_Surface* s = impl_->surface;
  // Draw has already counted the new frame, so pixels filled at frame 4 qualify when the count is
  // now 5. Any draw in between, even for a PNG, makes the numbers differ by more and forces a full
  // copy.
  const bool same = out.filled_by == impl_.get() && out.filled_frame + 1 == impl_->frames &&
                    out.width == s->w && out.height == s->h &&
                    out.argb.size() == static_cast<size_t>(s->w) * s->h;
  out.width = s->w;
  out.height = s->h;
  out.argb.resize(static_cast<size_t>(s->w) * s->h);
  // Pixels that hold this renderer's last frame get only what changed since (at 3840x2160 the
  // whole frame is 33 MB to copy).
  std::vector<SDL_Rect> areas = impl_->changed;
  if (!same) areas.assign(1, SDL_Rect{0, 0, s->w, s->h});
  for (const SDL_Rect& r : areas) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      // Copied row by row because the surface's pitch may exceed its width in bytes, while `argb`
      // is packed tight. Nothing is clipped here: the rectangles must lie inside the surface.
      std::memcpy(&out.argb[static_cast<size_t>(y) * s->w + r.x],
                  static_cast<const Uint8*>(s->pixels) + y * s->pitch + r.x * 4,
                  static_cast<size_t>(r.w) * 4);
    }
  }
  // Marks the pixels with their renderer and frame, which the next Render checks; whoever alters
  // `argb` in between would see the old changes survive outside the redrawn areas.
  out.filled_by = impl_.get();
  out.filled_frame = impl_->frames;
  return true;
}

bool OffscreenRenderer::RenderToPng(ui::Scene& scene, int width, int height,
                                    const std::string& path, std::string& error) {
  if (!impl_->Draw(scene, width, height, error)) return false;
  return WritePng(impl_->surface, path, error);
}

bool RenderSceneToPng(ui::Scene& scene, const std::string& data_dir, int width, int height,
                      const std::string& path, std::string& error) {
  // A driver script takes one screenshot after another: the pictures, fonts and glyphs stay
  // loaded between them (for as long as they come from the same data).
  static std::unique_ptr<OffscreenRenderer> kept;
  static std::string kept_dir;
  // Another data directory replaces the renderer, and everything it had loaded, with a fresh one.
  if (!kept || kept_dir != data_dir) {
    kept = std::make_unique<OffscreenRenderer>(data_dir);
    kept_dir = data_dir;
  }
  return kept->RenderToPng(scene, width, height, path, error);
}

}  // namespace platform::sdl
