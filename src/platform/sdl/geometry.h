// Geometry for drawing: polygons triangulated once, and the per-frame meshes the renderer sends to
// the GPU — filled shapes with a one-pixel antialiased fringe, antialiased strokes, rounded
// rectangles as paths.
//
// Provides: `TriangulatedPolygon` (rings under the even-odd rule, grouped into outer rings with
// their holes, oriented so that the filled side is always on the same hand, and triangulated by
// ear clipping with holes bridged in); `Mesh`, a list of vertices with a coverage (0..1) that
// becomes the vertex alpha, and the builders that fill it in screen pixels.
// Leaves out: SDL. The renderer turns a Mesh into SDL vertices with the object's colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui.h"

namespace platform::sdl {

// A polygon prepared once for drawing many times. `rings` are the input rings, cleaned of
// repeated points and reoriented so that the filled area lies to the left of each ring's
// direction in screen space (y down); `triangles` index into the rings' points taken in order.
struct TriangulatedPolygon {
  std::vector<std::vector<ui::Vec2>> rings;
  std::vector<uint32_t> triangles;  // three indices per triangle
  ui::Vec2 min{0, 0}, max{0, 0};    // bounding box of every ring
};

TriangulatedPolygon Triangulate(const std::vector<std::vector<ui::Vec2>>& rings);

struct MeshVertex {
  ui::Vec2 position;
  float coverage = 1;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the filled polygon, already mapped to screen pixels (`screen_rings`, parallel to
// `polygon.rings`), inset by half a pixel and ringed by a one-pixel fringe that fades out, so that
// the edge is antialiased and lands where the exact edge is.
void AppendFill(const TriangulatedPolygon& polygon, const std::vector<std::vector<ui::Vec2>>& screen_rings,
                Mesh& mesh);

// Appends a convex shape given as a closed path in screen pixels (rounded rectangles).
void AppendConvexFill(const std::vector<ui::Vec2>& path, Mesh& mesh);

// Appends a stroke along a closed path, `width` pixels wide, centred on the path shifted by
// `shift` pixels towards its left side (negative: towards its right), with antialiased sides.
void AppendStroke(const std::vector<ui::Vec2>& path, float width, float shift, Mesh& mesh);

// A rectangle with rounded corners as a closed path in screen pixels, turning so that its
// inside lies to the left (the same hand as polygon rings). Radius 0 gives the four corners.
std::vector<ui::Vec2> RoundedRectPath(ui::Vec2 top_left, ui::Vec2 size, float radius);

// Drops points closer than `min_distance` to the last kept one (a map zoomed out needs far fewer
// points than its data has). Keeps at least three points when the ring had them.
std::vector<ui::Vec2> Simplify(const std::vector<ui::Vec2>& ring, float min_distance);

}  // namespace platform::sdl
