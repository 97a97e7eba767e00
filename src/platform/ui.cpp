/*
 * Builds and queries a tree of screen objects, where each parent owns its children and a scene
 * owns the root. The scene gives every registered object a slot and a generation, and handles keep
 * those numbers instead of a pointer. Places and sizes are worked out on demand by walking up the
 * parents, and hit testing and draw order both rest on the order of siblings. Templates are copied
 * in two passes, first the objects and their records, then the links between them. Registering,
 * unregistering and re-parenting raise a revision counter.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace ui {

// ---- handles ----

RefBase::RefBase(const Object* object) {
  // A null object leaves the handle's fields at their defaults.
  if (!object) return;
  scene_ = object->scene_;
  slot_ = object->slot_;
  generation_ = object->generation_;
}

// ---- objects ----

Object::~Object() = default;

// A linear search among the parent's children. An object without a parent counts as index 0.
int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// One hidden ancestor is enough to hide the object, whatever its own flag says.
bool Object::ShownInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (!o->shown_) return false;
  }
  return true;
}

// The object joins the end of the new parent's children, so it is hit first among them. The rect
// is kept as it is, so the place on screen can change with the new parent. A null or unchanged
// parent does nothing, and neither does a call on an object without a parent.
void Object::SetParent(Object* new_parent) {
  if (!parent_ || !new_parent || new_parent == parent_) return;
  for (const Object* p = new_parent; p; p = p->parent_) {
    if (p == this) return;  // never under its own descendant
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Object>& c) { return c.get() == this; });
  // Ownership must leave the list before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = new_parent;
  new_parent->children_.push_back(std::move(self));
  ++scene_->tree_revision_;
}

// The anchors give a share of the parent's size and rect.size is added to it: with a parent 200
// wide, anchors 0 to 1 and size -20, the width is 180. Scale plays no part here.
Vec2 Object::LocalSize() const {
  Vec2 parent_size = parent_ ? parent_->LocalSize() : Vec2{0, 0};
  return {(rect.anchor_max.x - rect.anchor_min.x) * parent_size.x + rect.size.x,
          (rect.anchor_max.y - rect.anchor_min.y) * parent_size.y + rect.size.y};
}

Vec2 Object::LocalPivotPoint() const {
  Vec2 size = LocalSize();
  return {rect.pivot.x * size.x, rect.pivot.y * size.y};
}

// Takes the parent's results rather than walking up itself, so a caller going down the tree can
// place each child in one step. Example on x: parent width 200, both anchors 0.5, position 10,
// size 40, pivot 0.5, scale 2. The pivot lands at 100 + 10 = 110, the local pivot is 20, and the
// offset is 110 - 20 * 2 = 70.
void Object::PlaceInParent(const Transform& parent_world, Vec2 parent_size, Transform& world,
                           Vec2& size) const {
  size = {(rect.anchor_max.x - rect.anchor_min.x) * parent_size.x + rect.size.x,
          (rect.anchor_max.y - rect.anchor_min.y) * parent_size.y + rect.size.y};
  // The anchored reference point is the pivot's place within the anchored span.
  const float ax0 = rect.anchor_min.x * parent_size.x, ax1 = rect.anchor_max.x * parent_size.x;
  const float ay0 = rect.anchor_min.y * parent_size.y, ay1 = rect.anchor_max.y * parent_size.y;
  const Vec2 pivot_in_parent{ax0 + (ax1 - ax0) * rect.pivot.x + rect.position.x,
                             ay0 + (ay1 - ay0) * rect.pivot.y + rect.position.y};
  // local p maps to pivot_in_parent + (p - pivot_local) * scale in the parent's space.
  const Vec2 pivot_local{rect.pivot.x * size.x, rect.pivot.y * size.y};
  Transform local;
  local.scale = rect.scale;
  local.offset = {pivot_in_parent.x - pivot_local.x * rect.scale.x,
                  pivot_in_parent.y - pivot_local.y * rect.scale.y};
  world.scale = {parent_world.scale.x * local.scale.x, parent_world.scale.y * local.scale.y};
  world.offset = parent_world.Apply(local.offset);
}

namespace {

// An object's mapping to the screen and its size, from its parent's: one walk up the tree for
// both (each level's size hangs off its parent's), the same sums as taking them one by one.
void WorldAndSize(const Object& o, const Transform& root_mapping, Transform& world, Vec2& size) {
  // The recursion ends at the object without a parent. Only its size and scale count; its position
  // and pivot are not used, and the offset comes straight from the root mapping.
  if (!o.parent()) {
    const RectTransform& rect = o.rect;
    world = root_mapping;
    world.scale = {world.scale.x * rect.scale.x, world.scale.y * rect.scale.y};
    size = {(rect.anchor_max.x - rect.anchor_min.x) * 0.0f + rect.size.x,
            (rect.anchor_max.y - rect.anchor_min.y) * 0.0f + rect.size.y};
    return;
  }
  Transform parent_t;
  Vec2 parent_size;
  WorldAndSize(*o.parent(), root_mapping, parent_t, parent_size);
  o.PlaceInParent(parent_t, parent_size, world, size);
}

}  // namespace

Transform Object::WorldTransform() const {
  Transform world;
  Vec2 size;
  WorldAndSize(*this, scene_->screen_mapping(), world, size);
  return world;
}

// Tests in the object's own unscaled space. The low edges are inside and the high edges outside,
// so a width of 100 takes 0 but not 100, and a zero size contains nothing.
bool Object::Contains(Vec2 screen_point) const {
  const Vec2 p = WorldTransform().Inverse(screen_point);
  const Vec2 size = LocalSize();
  return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

void Object::MoveTo(const Object& target) {
  if (!parent_) return;
  // Put this object's pivot on the target's pivot, keeping anchors.
  const Vec2 target_screen = target.WorldTransform().Apply(target.LocalPivotPoint());
  const Vec2 mine_screen = WorldTransform().Apply(LocalPivotPoint());
  const Transform parent_t = parent_->WorldTransform();
  // The distance is in screen pixels while position is in the parent's units: 30 pixels under a
  // parent scale of 2 move it by 15.
  rect.position.x += (target_screen.x - mine_screen.x) / parent_t.scale.x;
  rect.position.y += (target_screen.y - mine_screen.y) / parent_t.scale.y;
}

// The record is owned here and any earlier one is destroyed. The back pointer is set at this
// point, so a cloned record must also come through here to learn its new owner.
void Object::SetRecord(std::unique_ptr<Component> record) {
  record_ = std::move(record);
  if (record_) record_->owner_ = this;
}

// Depth first, starting with the object itself, so the first text in child order wins.
Text* Object::FindText() {
  if (auto* t = dynamic_cast<Text*>(this)) return t;
  for (auto& child : children_) {
    if (Text* t = child->FindText()) return t;
  }
  return nullptr;
}

namespace {

void ReportMissToStandardError(std::string_view parent, std::string_view child) {
  // A string_view need not end in a null character, so the lengths are passed explicitly.
  std::fprintf(stderr, "ui: no child '%.*s' under '%.*s'\n", static_cast<int>(child.size()),
               child.data(), static_cast<int>(parent.size()), parent.data());
}

LookupMissHandler miss_handler = &ReportMissToStandardError;

}  // namespace

// The handler is shared by all scenes; null brings back the default one.
void SetLookupMissHandler(LookupMissHandler handler) {
  miss_handler = handler ? handler : &ReportMissToStandardError;
}

// Looks at direct children only, and the first of several with the same name wins.
Object* Object::FindOptionalChild(std::string_view child_name) const {
  for (auto& child : children_) {
    if (child->name == child_name) return child.get();
  }
  return nullptr;
}

Object* Object::FindChild(std::string_view child_name) const {
  Object* found = FindOptionalChild(child_name);
  if (!found) miss_handler(name, child_name);
  return found;
}

std::unique_ptr<Object> Object::CloneShallow(Scene& scene) const {
  std::unique_ptr<Object> copy(new Object(scene));
  CopyBaseTo(*copy);
  return copy;
}

// Parent, children, record and slot are left out, since CloneTree sets those for the copy. A new
// field that clones should keep must be added here.
void Object::CopyBaseTo(Object& other) const {
  other.name = name;
  other.rect = rect;
  other.raycast_target = raycast_target;
  other.clip_children = clip_children;
  other.shown_ = shown_;
}

// The polygon is in the object's local space and, when present, replaces the rectangle test
// entirely.
bool Image::Contains(Vec2 screen_point) const {
  if (polygon.empty()) return Object::Contains(screen_point);
  return PolygonContains(polygon, WorldTransform().Inverse(screen_point));
}

void Image::CopyImageTo(Image& other) const {
  CopyBaseTo(other);
  other.color = color;
  other.picture = picture;
  other.polygon = polygon;
  other.corner_radius = corner_radius;
  other.outline = outline;
  other.outline_width = outline_width;
}

std::unique_ptr<Object> Image::CloneShallow(Scene& scene) const {
  std::unique_ptr<Image> copy(new Image(scene));
  CopyImageTo(*copy);
  return copy;
}

std::unique_ptr<Object> Text::CloneShallow(Scene& scene) const {
  std::unique_ptr<Text> copy(new Text(scene));
  CopyBaseTo(*copy);
  copy->text = text;
  copy->color = color;
  copy->font_size = font_size;
  copy->align = align;
  copy->bold = bold;
  copy->halo = halo;
  copy->halo_width = halo_width;
  return copy;
}

std::unique_ptr<Object> Button::CloneShallow(Scene& scene) const {
  std::unique_ptr<Button> copy(new Button(scene));
  CopyImageTo(*copy);
  copy->interactable = interactable;
  copy->operation = operation;
  copy->disabled_tint = disabled_tint;
  return copy;
}

// ---- scene ----

Scene::Scene() {
  root_.reset(new Object(*this));
  root_->name = "root";
  Register(*root_);
}

Scene::~Scene() {
  // Records may hold handles into the tree; clear the table first so they all read as gone.
  slots_.clear();
  root_.reset();
}

void Scene::SetRootSize(Vec2 size) {
  // Sizes are computed when asked for, so stretched descendants follow at their next query.
  root_->rect.size = size;
}

void Scene::Register(Object& object) {
  // Freed slots are reused before the table grows. The slot keeps its raised generation, which
  // tells the new object from the earlier holder.
  uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[slot].object = &object;
  object.slot_ = slot;
  object.generation_ = slots_[slot].generation;
  ++live_;
  ++tree_revision_;
}

// Covers the whole subtree. Raising the generation makes the numbers in existing handles stale,
// even after the slot is reused.
void Scene::Unregister(Object& object) {
  for (auto& child : object.children_) Unregister(*child);
  Slot& s = slots_[object.slot_];
  s.object = nullptr;
  ++s.generation;
  free_slots_.push_back(object.slot_);
  --live_;
  ++tree_revision_;
}

void Scene::Adopt(Object* parent, std::unique_ptr<Object> object) {
  Register(*object);
  object->parent_ = parent;
  parent->children_.push_back(std::move(object));
}

// Parents are recorded in `copies` before their children. The cloned records are attached here,
// but links into the template are not redirected until Instantiate has the full list.
std::unique_ptr<Object> Scene::CloneTree(const Object& source,
                                         std::vector<std::pair<const Object*, Object*>>& copies) {
  std::unique_ptr<Object> copy = source.CloneShallow(*this);
  Register(*copy);
  copies.emplace_back(&source, copy.get());
  for (const auto& child : source.children_) {
    std::unique_ptr<Object> child_copy = CloneTree(*child, copies);
    child_copy->parent_ = copy.get();
    copy->children_.push_back(std::move(child_copy));
  }
  if (source.record_) copy->SetRecord(source.record_->Clone());
  return copy;
}

namespace {
// Points links that targeted an object of the template at that object's copy.
class RemapLinks : public LinkVisitor {
 public:
  explicit RemapLinks(const std::vector<std::pair<const Object*, Object*>>& copies)
      : copies_(copies) {}
  void Visit(std::string_view, RefBase& link) override {
    Object* target = link.GetObject();
    // A link to nothing, or to an object outside the template, stays as it was.
    if (!target) return;
    for (const auto& [from, to] : copies_) {
      if (from == target) {
        link = RefBase(to);
        return;
      }
    }
  }

 private:
  const std::vector<std::pair<const Object*, Object*>>& copies_;
};
}  // namespace

uint64_t Scene::AddPreDraw(std::function<void()> step) {
  pre_draw_.emplace_back(next_pre_draw_, std::move(step));
  return next_pre_draw_++;
}

void Scene::RemovePreDraw(uint64_t id) {
  std::erase_if(pre_draw_, [id](const auto& s) { return s.first == id; });
}

void Scene::PreDraw() {
  // Steps run in the order they were added. A step must not add or remove steps, as that would
  // change the list during the loop.
  for (const auto& [id, step] : pre_draw_) step();
}

Object* Scene::Instantiate(const Object& source, Object* parent) {
  std::vector<std::pair<const Object*, Object*>> copies;
  std::unique_ptr<Object> copy = CloneTree(source, copies);
  // A hidden template still gives a visible copy; descendants keep their own flags.
  copy->shown_ = true;
  copy->parent_ = parent ? parent : root_.get();
  Object* raw = copy.get();
  copy->parent_->children_.push_back(std::move(copy));
  RemapLinks remap(copies);
  // This waits until the whole tree is copied, because a record may link to an object that comes
  // later in it.
  for (const auto& [from, to] : copies) {
    if (to->record_) to->record_->VisitLinks(remap);
  }
  return raw;
}

void Scene::Destroy(Object* object) {
  if (!object || object == root_.get() || !object->parent_) return;
  // Handles go stale before any destructor in the subtree runs.
  Unregister(*object);
  auto& siblings = object->parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [object](const std::unique_ptr<Object>& c) { return c.get() == object; });
  if (it == siblings.end()) return;
  // Holding the object here delays its destruction until the sibling list is whole again.
  std::unique_ptr<Object> doomed = std::move(*it);
  siblings.erase(it);
}

Object* Scene::HitTestIn(const Object& object, Vec2 screen_point) const {
  if (!object.shown_) return nullptr;
  // Clipping uses the plain rectangle even for an image with a polygon, and a point outside it
  // rules out the object as well as its children.
  if (object.clip_children && !object.Object::Contains(screen_point)) return nullptr;
  // Later siblings are drawn above earlier ones, and children above their parent, so the search
  // runs backwards and tries the object itself last.
  for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) {
    if (Object* hit = HitTestIn(**it, screen_point)) return hit;
  }
  if (object.raycast_target && object.Contains(screen_point)) return const_cast<Object*>(&object);
  return nullptr;
}

Object* Scene::HitTest(Vec2 screen_point) const {
  return HitTestIn(*root_, screen_point);
}

void CopyLook(Image* to, const Image* from, bool with_picture) {
  if (!to || !from) return;
  to->color = from->color;
  if (with_picture) to->picture = from->picture;
}

void SetShown(const RefBase& link, bool shown) {
  if (Object* o = link.GetObject()) o->SetShown(shown);
}

namespace {
// The sibling indices from the root down to the object.
std::vector<int> DrawPath(const Object& object) {
  std::vector<int> path;
  for (const Object* o = &object; o->parent(); o = o->parent()) path.push_back(o->SiblingIndex());
  return {path.rbegin(), path.rend()};
}
}  // namespace

bool DrawnAbove(const Object& a, const Object& b) {
  // Paths compare index by index, and a prefix sorts first, so a descendant is above its ancestor.
  // For example, {0, 2} is above {0, 1, 5}. An object is not above itself.
  return DrawPath(b) < DrawPath(a);
}

// Even-odd rule over all rings together, so a ring inside another cuts a hole. For a square from 0
// to 10 and the point (5, 5), only the right side at x = 10 flips the result, giving inside; an
// inner ring from 4 to 6 flips it once more at x = 6, giving outside.
bool PolygonContains(const std::vector<std::vector<Vec2>>& rings, Vec2 p) {
  bool inside = false;
  for (const auto& ring : rings) {
    const size_t n = ring.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec2 a = ring[i], b = ring[j];
      // The first test lets an edge own just one of its end heights, so a shared vertex is not
      // counted twice. It also skips level edges, which keeps the divisor from being zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
  }
  return inside;
}

}  // namespace ui
