// The retained 2D scene graph every screen is built from.
//
// Provides: objects with a name, a shown flag and "shown in hierarchy", ordered children and a
// rectangle (anchors, pivot, position, size, scale) laid out in a reference frame that the window
// scales; images (colour, picture name, or a polygon shape for map regions), text labels, buttons
// (interactive flag, bound operation name), plain containers. Templates: a hidden tree copied into
// a container with `Instantiate`, carrying the records attached to its objects. Checked handles
// (`Ref`) that report "gone" once their object is destroyed. Hit testing of the topmost shown
// target under a point, with an exact polygon test for map regions.
// Leaves out: drawing (the SDL backend reads this tree), input routing and animation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ui {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};

class Object;
class Scene;
class Component;

// Where an object sits in its parent. Anchors are fractions of the parent's rectangle; when the
// two anchors differ the object stretches and `size` is added to the anchored span. `position` is
// the pivot's offset from the anchored reference point. Children are laid out in the object's own
// space, whose origin is its top-left corner; `scale` magnifies that space about the pivot.
struct RectTransform {
  Vec2 anchor_min{0, 0};
  Vec2 anchor_max{0, 0};
  Vec2 pivot{0, 0};
  Vec2 position{0, 0};
  Vec2 size{0, 0};
  Vec2 scale{1, 1};
};

// A mapping from an object's local space to screen space: screen = offset + local * scale.
struct Transform {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
  Vec2 Inverse(Vec2 p) const { return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; }
};

// The untyped part of a checked handle: an object's slot in its scene and the slot's generation.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object);
  Object* GetObject() const;
  bool IsSet() const { return scene_ != nullptr; }
  void Reset() { *this = RefBase(); }
  friend bool operator==(const RefBase& a, const RefBase& b) {
    return a.scene_ == b.scene_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 private:
  Scene* scene_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// A handle to an object, or to the record (component) an object carries. `Get()` is null once
// the object is destroyed, so a handle can safely outlive what it points at.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* target);  // NOLINT: handles are made from plain pointers everywhere
  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

// Visits the links a record or controller holds, by field name. Used to remap links when a
// template is copied, to list the links in a dump, and to find a button by its field name.
class LinkVisitor {
 public:
  virtual ~LinkVisitor() = default;
  virtual void Visit(std::string_view field, RefBase& link) = 0;
  template <class T>
  void operator()(std::string_view field, Ref<T>& link) {
    Visit(field, link);
  }
  template <class T>
  void operator()(std::string_view field, std::vector<Ref<T>>& links) {
    for (size_t i = 0; i < links.size(); ++i) {
      Visit(std::string(field) + "[" + std::to_string(i) + "]", links[i]);
    }
  }
};

// A record carried by an object (a region image carries its region record, an army token its army
// record). Copied with the object; its links are remapped to the copies by `VisitLinks`.
class Component {
 public:
  virtual ~Component() = default;
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void VisitLinks(LinkVisitor& visitor) = 0;
  Object* owner() const { return owner_; }

 private:
  friend class Object;
  Object* owner_ = nullptr;
};

// Convenience base for records: copy-constructible records get Clone for free.
template <class Derived>
class Record : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

enum class ObjectKind { kContainer, kImage, kText, kButton };

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Told by a stored tag, not a virtual call: handles to the scene's own kinds are followed many
  // times a second.
  ObjectKind kind() const { return kind_; }

  Scene& scene() const { return *scene_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int SiblingIndex() const;

  // Counted in the scene's `tree_revision` when it changes anything.
  void SetShown(bool shown);
  bool shown() const { return shown_; }
  bool ShownInHierarchy() const;

  // Moves this object under another parent, as the last child.
  void SetParent(Object* new_parent);
  // Places this object at the same screen position as another (an army token moving to a region).
  void MoveTo(const Object& target);

  // The screen-space mapping of this object's local space, and its rectangle in its own space.
  Transform WorldTransform() const;
  Vec2 LocalSize() const;
  // This object's mapping and size from its parent's (the parent's WorldTransform and
  // LocalSize): for many siblings, the parent's are found once.
  void PlaceInParent(const Transform& parent_world, Vec2 parent_size, Transform& world,
                     Vec2& size) const;
  Vec2 LocalPivotPoint() const;
  // Whether a screen point falls inside this object (its polygon for shaped images).
  virtual bool Contains(Vec2 screen_point) const;

  // The record this object carries, if any.
  Component* record() const { return record_.get(); }
  template <class T>
  T* record_as() const {
    // Most asks name the record's own type: that is found without the cost of a dynamic cast.
    if (record_ && typeid(*record_) == typeid(T)) return static_cast<T*>(record_.get());
    return dynamic_cast<T*>(record_.get());
  }
  template <class T, class... Args>
  T* AddRecord(Args&&... args) {
    auto r = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = r.get();
    SetRecord(std::move(r));
    return raw;
  }
  void SetRecord(std::unique_ptr<Component> record);

  // The first text label among this object and its descendants (a button's caption).
  class Text* FindText();
  // The child of that name that the caller relies on: a miss is a fault of the layout, reported
  // through the lookup-miss handler (naming this object and the child) before the null comes
  // back, so that a player's game goes on and a test fails.
  Object* FindChild(std::string_view child_name) const;
  // The same for a child that may or may not be there (a layer built on first use, an optional
  // icon): a miss is an answer, not a fault.
  Object* FindOptionalChild(std::string_view child_name) const;

  std::string name;
  RectTransform rect;
  // Blocks taps and is reported by hit tests (panels block what lies under them).
  bool raycast_target = false;
  // Children are drawn and hit only inside this object's rectangle (scroll areas).
  bool clip_children = false;

 protected:
  explicit Object(Scene& scene, ObjectKind kind = ObjectKind::kContainer)
      : scene_(&scene), kind_(kind) {}
  virtual std::unique_ptr<Object> CloneShallow(Scene& scene) const;
  void CopyBaseTo(Object& other) const;

 private:
  friend class Scene;
  friend class RefBase;
  Scene* scene_;
  ObjectKind kind_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::unique_ptr<Component> record_;
  bool shown_ = true;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

class Image : public Object {
 public:
  bool Contains(Vec2 screen_point) const override;

  Color color = kWhite;
  std::string picture;  // picture name under data/images, without extension; empty: plain fill
  // A shape in local coordinates (map regions): rings under the even-odd rule. Empty: a rectangle.
  std::vector<std::vector<Vec2>> polygon;
  float corner_radius = 0;  // drawn rounded (reference pixels)
  Color outline{0, 0, 0, 0};
  float outline_width = 0;

 protected:
  friend class Scene;
  explicit Image(Scene& scene, ObjectKind kind = ObjectKind::kImage) : Object(scene, kind) {}
  std::unique_ptr<Object> CloneShallow(Scene& scene) const override;
  void CopyImageTo(Image& other) const;
};

enum class TextAlign { kLeft, kCenter, kRight };

class Text : public Object {
 public:

  std::string text;
  Color color{0, 0, 0, 1};
  float font_size = 30;
  TextAlign align = TextAlign::kCenter;
  bool bold = true;
  Color halo{0, 0, 0, 0};
  float halo_width = 0;

 protected:
  friend class Scene;
  explicit Text(Scene& scene) : Object(scene, ObjectKind::kText) {}
  std::unique_ptr<Object> CloneShallow(Scene& scene) const override;
};

class Button : public Image {
 public:

  bool interactable = true;
  std::string operation;  // the operation the button runs, by name
  Color disabled_tint{0.55f, 0.55f, 0.55f, 1};
  bool pressed = false;  // drawn pressed while a finger is on it

 protected:
  friend class Scene;
  explicit Button(Scene& scene) : Image(scene, ObjectKind::kButton) { raycast_target = true; }
  std::unique_ptr<Object> CloneShallow(Scene& scene) const override;
};

// Owns a tree of objects and the slot table behind checked handles.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Object& root() const { return *root_; }
  // The root's size, in reference pixels: the window sets it to its own shape.
  void SetRootSize(Vec2 size);
  // The frame a screen is laid out in (1920 x 1080), also taken as the root's size until the
  // window fits the scene to its shape. Zero when unset: then the root's size is the frame.
  void SetReferenceFrame(Vec2 size) {
    frame_ = size;
    SetRootSize(size);
  }
  Vec2 reference_frame() const { return frame_; }
  // Screen pixels per reference pixel, and the offset of the root on screen.
  void SetScreenMapping(Transform mapping) { screen_mapping_ = mapping; }
  const Transform& screen_mapping() const { return screen_mapping_; }

  template <class T = Object>
  T* Create(Object* parent, std::string name) {
    std::unique_ptr<T> object(new T(*this));
    object->name = std::move(name);
    T* raw = object.get();
    Adopt(parent ? parent : root_.get(), std::move(object));
    return raw;
  }

  // Copies a template tree as the last child of `parent`, shown, with its records; links inside
  // the copy point at the copies, links to other objects keep their targets.
  Object* Instantiate(const Object& source, Object* parent);
  // Removes an object, its children and their records; handles to any of them become gone.
  void Destroy(Object* object);

  // The topmost shown raycast target under a screen point, in drawing order (later siblings and
  // children are on top); clipped areas only hit inside their rectangle. Null when nothing is hit.
  Object* HitTest(Vec2 screen_point) const;

  Object* Lookup(uint32_t slot, uint32_t generation) const;
  size_t LiveObjects() const { return live_; }
  // Grows whenever an object is added, removed, moved to another parent, shown or hidden: what
  // reads the tree's shape and visibility many times a second compares it to skip the reading.
  uint64_t tree_revision() const { return tree_revision_; }

  // What only the drawn picture needs (the map's names fitted to its scale, its borders to the
  // owners) is brought up to date here, just before a frame or a screenshot is drawn, instead of
  // by polls that wake many times a second whether anything will be drawn or not. Every drawing
  // path calls `PreDraw` once the scene is fitted to its output.
  uint64_t AddPreDraw(std::function<void()> step);
  void RemovePreDraw(uint64_t id);
  void PreDraw();

 private:
  friend class Object;
  friend class RefBase;
  void Adopt(Object* parent, std::unique_ptr<Object> object);
  void Register(Object& object);
  void Unregister(Object& object);
  std::unique_ptr<Object> CloneTree(const Object& source,
                                    std::vector<std::pair<const Object*, Object*>>& copies);
  Object* HitTestIn(const Object& object, Vec2 screen_point) const;

  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  size_t live_ = 0;
  std::unique_ptr<Object> root_;
  Transform screen_mapping_;
  Vec2 frame_;
  uint64_t tree_revision_ = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> pre_draw_;
  uint64_t next_pre_draw_ = 1;
};

inline Object* Scene::Lookup(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  return s.generation == generation ? s.object : nullptr;
}

// Inline: every handle is followed through here, many times a second.
inline Object* RefBase::GetObject() const {
  return scene_ ? scene_->Lookup(slot_, generation_) : nullptr;
}

inline void Object::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  ++scene_->tree_revision_;
}

// Shows or hides the object a link points at; a link to a gone object does nothing.
void SetShown(const RefBase& link, bool shown);

// Gives an image another's tint, and its picture too when asked (a panel's shield copying the
// map's); either missing does nothing.
void CopyLook(Image* to, const Image* from, bool with_picture);

// Whether a is drawn over b: later among its siblings, or inside b (an object draws its children
// after itself).
bool DrawnAbove(const Object& a, const Object& b);

// Whether a point lies inside rings under the even-odd rule.
bool PolygonContains(const std::vector<std::vector<Vec2>>& rings, Vec2 p);

template <class T>
Ref<T>::Ref(const T* target) {
  if (!target) return;
  if constexpr (std::is_base_of_v<Object, T>) {
    static_cast<RefBase&>(*this) = RefBase(target);
  } else {
    static_cast<RefBase&>(*this) = RefBase(target->owner());
  }
}

// Whether an object of this kind is a T (one of the scene's own classes).
template <class T>
constexpr bool IsKind(ObjectKind kind) {
  if constexpr (std::is_same_v<T, Button>) {
    return kind == ObjectKind::kButton;
  } else if constexpr (std::is_same_v<T, Image>) {
    return kind == ObjectKind::kImage || kind == ObjectKind::kButton;
  } else {
    static_assert(std::is_same_v<T, Text>);
    return kind == ObjectKind::kText;
  }
}

template <class T>
T* Ref<T>::Get() const {
  Object* object = GetObject();
  if (!object) return nullptr;
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else if constexpr (std::is_same_v<T, Image> || std::is_same_v<T, Text> ||
                       std::is_same_v<T, Button>) {
    // The scene's own kinds are told by their kind, without the cost of a dynamic cast: handles
    // are followed many times a second.
    return IsKind<T>(object->kind()) ? static_cast<T*>(object) : nullptr;
  } else if constexpr (std::is_base_of_v<Object, T>) {
    return dynamic_cast<T*>(object);
  } else {
    return object->template record_as<T>();
  }
}

// What a missed `Object::FindChild` does. By default a line naming the parent and the child goes
// to standard error; the tests install one that fails the test. Null restores the default.
using LookupMissHandler = void (*)(std::string_view parent, std::string_view child);
void SetLookupMissHandler(LookupMissHandler handler);

}  // namespace ui
