/*
 * Reduces what a scene or one object would draw to a 64-bit number. A Hasher carries the running
 * value while the Mix functions feed it fields in a fixed order. The scene walk starts at the root
 * and takes parents before children; the single-object hash shares the same per-kind code. A field
 * left out here can change without changing the number.
 */
#include "platform/sdl/drawn_state.h"

#include <cstring>
#include <string>

namespace platform::sdl {
namespace {

class Hasher {
 public:
  Hasher() = default;
  explicit Hasher(uint64_t seed) : h_(seed) {}
  // Multiplying after each xor makes order count: the same values mixed in another order give
  // another result. Overflow wraps, as unsigned arithmetic allows.
  void Mix(uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ULL; }
  // Hashes the bit pattern, so 0.0f and -0.0f count as different.
  void Mix(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(static_cast<uint64_t>(bits));
  }
  // Without this overload a bool would be ambiguous between uint64_t and float.
  void Mix(bool v) { Mix(static_cast<uint64_t>(v)); }
  void Mix(ui::Vec2 v) {
    Mix(v.x);
    Mix(v.y);
  }
  void Mix(const ui::Color& c) {
    Mix(c.r);
    Mix(c.g);
    Mix(c.b);
    Mix(c.a);
  }
  void Mix(const std::string& s) {
    // The length goes first so neighbouring strings cannot run together: "ab", "c" differs from
    // "a", "bc".
    Mix(static_cast<uint64_t>(s.size()));
    for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ULL;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ULL;
};

void MixRect(Hasher& h, const ui::RectTransform& r) {
  h.Mix(r.anchor_min);
  h.Mix(r.anchor_max);
  h.Mix(r.pivot);
  h.Mix(r.position);
  h.Mix(r.size);
  h.Mix(r.scale);
}

// Rings are long and rarely change; their length and three of their points tell one from another.
void MixRings(Hasher& h, const std::vector<std::vector<ui::Vec2>>& rings) {
  h.Mix(static_cast<uint64_t>(rings.size()));
  for (const auto& ring : rings) {
    h.Mix(static_cast<uint64_t>(ring.size()));
    if (ring.empty()) continue;
    h.Mix(ring.front());
    h.Mix(ring[ring.size() / 2]);
    h.Mix(ring.back());
  }
}

void MixImage(Hasher& h, const ui::Image& image) {
  h.Mix(image.color);
  h.Mix(image.picture);
  MixRings(h, image.polygon);
  h.Mix(image.corner_radius);
  h.Mix(image.outline);
  h.Mix(image.outline_width);
}

// The object itself, without its children.
void MixOwn(Hasher& h, const ui::Object& o, bool with_position) {
  const ui::ObjectKind kind = o.kind();
  h.Mix(static_cast<uint64_t>(kind) + 1);
  if (with_position) {
    MixRect(h, o.rect);
  } else {
    // Zeroes the position in a copy; anchors, pivot, size and scale still count.
    ui::RectTransform r = o.rect;
    r.position = {0, 0};
    MixRect(h, r);
  }
  h.Mix(o.clip_children);
  // The casts rely on kind() matching the real type.
  switch (kind) {
    case ui::ObjectKind::kImage:
      MixImage(h, static_cast<const ui::Image&>(o));
      break;
    case ui::ObjectKind::kButton: {
      const auto& button = static_cast<const ui::Button&>(o);
      MixImage(h, button);
      h.Mix(button.interactable);
      h.Mix(button.pressed);
      h.Mix(button.disabled_tint);
      break;
    }
    case ui::ObjectKind::kText: {
      const auto& text = static_cast<const ui::Text&>(o);
      h.Mix(text.text);
      h.Mix(text.color);
      h.Mix(text.font_size);
      h.Mix(static_cast<uint64_t>(text.align));
      h.Mix(text.bold);
      h.Mix(text.halo);
      h.Mix(text.halo_width);
      break;
    }
    case ui::ObjectKind::kContainer:
      break;
  }
}

void MixObject(Hasher& h, const ui::Object& o) {
  // A hidden object drops out with its whole subtree, though its parent's child count still
  // includes it.
  if (!o.shown()) return;
  MixOwn(h, o, true);
  // The count tells a child from a following sibling.
  h.Mix(static_cast<uint64_t>(o.children().size()));
  for (const auto& child : o.children()) MixObject(h, *child);
}

}  // namespace

// Passing one result as the next seed chains several objects into one hash; shown() is not
// consulted.
uint64_t DrawnLook(const ui::Object& object, uint64_t seed, bool with_position) {
  Hasher h(seed);
  MixOwn(h, object, with_position);
  return h.value();
}

uint64_t DrawnState(const ui::Scene& scene) {
  Hasher h;
  h.Mix(scene.screen_mapping().offset);
  h.Mix(scene.screen_mapping().scale);
  MixObject(h, scene.root());
  return h.value();
}

}  // namespace platform::sdl
