// PNGs of every colour type come out as the same 8-bit RGBA, and a file that is no PNG says so.
#include "platform/sdl/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Appends one PNG chunk: length, four-letter type, data and checksum. The length counts the data
// alone, but the checksum covers type and data, which is why `start` is taken after the length is
// written.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
  auto be32 = [&out](uint32_t v) {
    // PNG numbers are stored high byte first, so a length of 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<unsigned char>(v >> shift));
  };
  be32(static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  be32(static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A one-row PNG of `width` pixels: `row` holds the row's samples as the colour type stores them.
Bytes Png(int width, int depth, int colour_type, const Bytes& row, const Bytes& palette = {},
          const Bytes& transparency = {}) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The width goes into the lowest of its four bytes, so it must stay below 256. The height is
  // fixed at 1, and the closing zeros select the standard compression and filtering with no
  // interlacing.
  Chunk(out, "IHDR",
        {0, 0, 0, static_cast<unsigned char>(width), 0, 0, 0, 1, static_cast<unsigned char>(depth),
         static_cast<unsigned char>(colour_type), 0, 0, 0});
  // The format wants the palette before the transparency, and both before the image data.
  if (!palette.empty()) Chunk(out, "PLTE", palette);
  if (!transparency.empty()) Chunk(out, "tRNS", transparency);
  Bytes raw = {0};  // no filter
  raw.insert(raw.end(), row.begin(), row.end());
  // compressBound gives the worst case. compress then sets `size` to the bytes really written, and
  // the buffer is cut to that before the chunk's length and checksum are taken from it.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

TEST(PngFileTest, EveryColourTypeReadsAsRgba) {
  struct Case {
    const char* name;
    Bytes file;
    Bytes rgba;  // two pixels
  };
  // Colour types without alpha come out opaque, and a grey of 77 becomes 77, 77, 77, 255. In the
  // palette case index 1 picks 250, 240, 230 and takes its alpha 0 from the second transparency
  // entry. The 16-bit samples come out as their high bytes, so 128, 0 reads as 128.
  const std::vector<Case> cases = {
      {"rgb", Png(2, 8, 2, {10, 20, 30, 200, 150, 100}), {10, 20, 30, 255, 200, 150, 100, 255}},
      {"rgba",
       Png(2, 8, 6, {10, 20, 30, 0, 200, 150, 100, 128}),
       {10, 20, 30, 0, 200, 150, 100, 128}},
      {"grey", Png(2, 8, 0, {0, 77}), {0, 0, 0, 255, 77, 77, 77, 255}},
      {"grey and alpha", Png(2, 8, 4, {90, 255, 180, 40}), {90, 90, 90, 255, 180, 180, 180, 40}},
      {"palette with a clear entry",
       Png(2, 8, 3, {1, 0}, {5, 6, 7, 250, 240, 230}, {255, 0}),
       {250, 240, 230, 0, 5, 6, 7, 255}},
      {"16 bits",
       Png(2, 16, 6, {1, 0, 2, 0, 3, 0, 255, 255, 255, 255, 0, 0, 128, 0, 128, 0}),
       {1, 2, 3, 255, 255, 0, 128, 128}},
  };
  // The process id keeps test runs going on at the same time out of each other's files.
  const fs::path folder =
      fs::temp_directory_path() / ("marchlands-png-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / "picture.png";
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // LoadPng opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.file.data()),
               static_cast<std::streamsize>(c.file.size()));
    std::string error;
    SDL_Surface* s = platform::sdl::LoadPng(path.string(), error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->w, 2);
    EXPECT_EQ(s->h, 1);
    const auto* p = static_cast<const unsigned char*>(s->pixels);
    // Two pixels of four bytes. With a single row, any padding at the row's end does not matter.
    EXPECT_EQ(Bytes(p, p + 8), c.rgba);
    SDL_FreeSurface(s);
  }
  // Not a PNG, and no file at all: no picture, and why.
  std::ofstream(folder / "text.png") << "not a picture";
  for (const fs::path& bad : {folder / "text.png", folder / "missing.png"}) {
    // Declared anew for each file, so the message from the first cannot pass for one from the
    // second.
    std::string error;
    EXPECT_EQ(platform::sdl::LoadPng(bad.string(), error), nullptr) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  fs::remove_all(folder);
}

}  // namespace
