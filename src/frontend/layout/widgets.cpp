#include "frontend/layout/widgets.h"

namespace layout {

void Place(ui::Object* o, const Spot& spot) {
  o->rect.anchor_min = o->rect.anchor_max = spot.anchor;
  o->rect.pivot = spot.pivot;
  o->rect.position = spot.offset;
  o->rect.size = spot.size;
}

void Fill(ui::Object* o, float left, float top, float right, float bottom) {
  o->rect.anchor_min = {0, 0};
  o->rect.anchor_max = {1, 1};
  o->rect.pivot = {0, 0};
  o->rect.position = {left, top};
  o->rect.size = {-(left + right), -(top + bottom)};
}

ui::Object* Group(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Object* o = scene.Create(parent, name);
  Fill(o);
  return o;
}

ui::Image* Picture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                   const std::string& picture, ui::Color color) {
  ui::Image* image = scene.Create<ui::Image>(parent, name);
  image->picture = picture;
  image->color = color;
  return image;
}

ui::Image* Card(ui::Scene& scene, ui::Object* parent, const std::string& name) {
  ui::Image* card = scene.Create<ui::Image>(parent, name);
  card->color = palette::kParchment;
  card->corner_radius = 20;
  card->outline = palette::kParchmentEdge;
  card->outline_width = 4;
  card->raycast_target = true;
  return card;
}

ui::Image* Plate(ui::Scene& scene, ui::Object* parent, const std::string& name, ui::Color color,
                 float radius) {
  ui::Image* plate = scene.Create<ui::Image>(parent, name);
  plate->color = color;
  plate->corner_radius = radius;
  return plate;
}

ui::Text* Label(ui::Scene& scene, ui::Object* parent, const std::string& name,
                const std::string& text, float size, ui::Color color) {
  ui::Text* label = scene.Create<ui::Text>(parent, name);
  label->text = text;
  label->font_size = size;
  label->color = color;
  Fill(label);
  return label;
}

ui::Button* MakeButton(ui::Scene& scene, ui::Object* parent, const std::string& name,
                       const std::string& operation, const std::string& caption, ui::Color color) {
  ui::Button* button = scene.Create<ui::Button>(parent, name);
  button->operation = operation;
  button->color = color;
  button->corner_radius = 14;
  if (!caption.empty()) Label(scene, button, name + "_Text", caption, 30, palette::kCream);
  return button;
}

ui::Image* Shield(ui::Scene& scene, ui::Object* parent, const std::string& name,
                  ui::Ref<ui::Image>* emblem) {
  ui::Image* body = Picture(scene, parent, name, "icons/region_shield");
  if (emblem) {
    ui::Image* arms = Picture(scene, body, name + "_Ico", "");
    Fill(arms);
    *emblem = arms;
  }
  ui::Image* rim = Picture(scene, body, name + "_Rim", "icons/region_shield_rim");
  Fill(rim);
  return body;
}

}  // namespace layout
