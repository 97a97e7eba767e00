/*
 * Holds the record behind one entry of the event list: resets it, draws its shield and icons, and
 * moves it to and from the save store. One table of keys drives saving, loading, the clearing of
 * the country slots and the recognition of stored keys, while another maps each kind to its icons
 * and tint. The world state must be linked, and the position set, before an entry is saved or
 * loaded. After that the fields are read and checked, the entry is drawn, and an event that ends
 * the game opens its panel at once.
 */
#include "events/event_scr.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/general_scr.h"
#include "core/save_keys.h"
#include "frontend/language_scr.h"

namespace {

using IconLink = ui::Ref<ui::Image> EventScr::*;

enum class Tint { kNone, kGreen, kRed };

// What an entry shows for its kind: one icon, or a pair for the shortage notices, and its tint.
// The order is the order in which the kinds are told apart.
struct KindLook {
  const char* kind;
  IconLink icon;
  // Null for the kinds that show a single icon; ShowEntry skips it.
  IconLink second;
  Tint tint;
};

// A kind without a row, such as "GVictory" or "regaskedaccepted", shows its shield with no icon.
constexpr std::array kLooks{
    KindLook{"waragainstplayer", &EventScr::Ico_Swords, nullptr, Tint::kRed},
    KindLook{"waragainstai", &EventScr::Ico_Swords, nullptr, Tint::kRed},
    KindLook{"waragainstaifromplayer", &EventScr::Ico_Swords, nullptr, Tint::kRed},
    KindLook{"dopeace", &EventScr::Ico_Swords, nullptr, Tint::kGreen},
    KindLook{"doattutudeplus", &EventScr::Ico_Attitude, nullptr, Tint::kGreen},
    KindLook{"doattutudeminus", &EventScr::Ico_Attitude, nullptr, Tint::kRed},
    KindLook{"doalliance", &EventScr::Ico_Shield, nullptr, Tint::kGreen},
    KindLook{"doalliancebreak", &EventScr::Ico_Shield, nullptr, Tint::kRed},
    KindLook{"dotrade", &EventScr::Ico_Trade, nullptr, Tint::kGreen},
    KindLook{"dotradebreak", &EventScr::Ico_Trade, nullptr, Tint::kRed},
    KindLook{"dopassbreak", &EventScr::Ico_ArmyPass, nullptr, Tint::kRed},
    KindLook{"dopactbreak", &EventScr::Ico_Shield, nullptr, Tint::kRed},
    // Shortage notices keep their icons in their own colours.
    KindLook{"nogoldforarmy", &EventScr::Ico_Sword, &EventScr::Ico_GoldWarming, Tint::kNone},
    KindLook{"nofoodforarmy", &EventScr::Ico_Sword, &EventScr::Ico_FoodWarming, Tint::kNone},
    KindLook{"nogoldforrecruits", &EventScr::Ico_SwordRec, &EventScr::Ico_GoldWarming, Tint::kNone},
    KindLook{"nofoodforrecruits", &EventScr::Ico_SwordRec, &EventScr::Ico_FoodWarming, Tint::kNone},
    KindLook{"dopleajoinwar", &EventScr::Ico_Plea, nullptr, Tint::kGreen},
    KindLook{"dopleabreaketrade", &EventScr::Ico_Plea, nullptr, Tint::kGreen},
    KindLook{"dopleaaskgold", &EventScr::Ico_Plea, nullptr, Tint::kGreen},
};

// ShowEntry hides these before it lights the icons of the kind. An icon used in kLooks but left
// out here would stay lit when an entry is redrawn as another kind.
constexpr std::array<IconLink, 12> kIcons{
    &EventScr::Ico_Sword,  &EventScr::Ico_SwordRec,    &EventScr::Ico_Swords,
    &EventScr::Ico_Gold,   &EventScr::Ico_Food,        &EventScr::Ico_Trade,
    &EventScr::Ico_Shield, &EventScr::Ico_Attitude,    &EventScr::Ico_ArmyPass,
    &EventScr::Ico_Plea,   &EventScr::Ico_GoldWarming, &EventScr::Ico_FoodWarming,
};

// The stored fields, in the order they are written; every key is the position, then the name.
struct EventKey {
  const char* name;
  // Holding either member type lets one table cover numbers and texts; std::visit then picks the
  // matching store call.
  std::variant<int32_t EventScr::*, std::string EventScr::*> field;
};

// The names are part of the save format: after a rename, values stored under the old name are no
// longer read, nor recognised by StoredPositionOf. The country slots must stay together at the
// end, because loops run from kFirstSlotKey to the end of the table.
constexpr std::array kKeys{
    EventKey{"My_ID", &EventScr::My_ID},
    EventKey{"DO_Country", &EventScr::DO_Country},
    EventKey{"DO_AttitudeCount", &EventScr::DO_AttitudeCount},
    EventKey{"DO_Attutude", &EventScr::DO_Attutude},
    EventKey{"DO_Reason", &EventScr::DO_Reason},
    EventKey{"Eve_ID", &EventScr::Eve_ID},
    EventKey{"Eve_A_1_CTR_ID", &EventScr::Eve_A_1_CTR_ID},
    EventKey{"Eve_A_2_CTR_ID", &EventScr::Eve_A_2_CTR_ID},
    EventKey{"Eve_A_3_CTR_ID", &EventScr::Eve_A_3_CTR_ID},
    EventKey{"Eve_A_4_CTR_ID", &EventScr::Eve_A_4_CTR_ID},
    EventKey{"Eve_A_5_CTR_ID", &EventScr::Eve_A_5_CTR_ID},
    EventKey{"Eve_A_6_CTR_ID", &EventScr::Eve_A_6_CTR_ID},
    EventKey{"Eve_P_1_CTR_ID", &EventScr::Eve_P_1_CTR_ID},
    EventKey{"Eve_P_2_CTR_ID", &EventScr::Eve_P_2_CTR_ID},
    EventKey{"Eve_P_3_CTR_ID", &EventScr::Eve_P_3_CTR_ID},
    EventKey{"Eve_P_4_CTR_ID", &EventScr::Eve_P_4_CTR_ID},
    EventKey{"Eve_P_5_CTR_ID", &EventScr::Eve_P_5_CTR_ID},
    EventKey{"Eve_P_6_CTR_ID", &EventScr::Eve_P_6_CTR_ID},
};

// The twelve country slots: the stored fields after the first six.
constexpr size_t kFirstSlotKey = 6;
// Stops the build when a field is added without adjusting the slot range. It checks the count
// alone, so a changed order passes unnoticed.
static_assert(kKeys.size() == kFirstSlotKey + 12);

// The key must name a number field; std::get throws for a text field.
int32_t& Slot(EventScr& e, size_t key) {
  return e.*std::get<int32_t EventScr::*>(kKeys[key].field);
}

}  // namespace

// The world state has to be linked first, as CopyTemplate does, or the attitude wording stays
// empty. The position remains -1 until the list is saved or loaded.
void EventScr::Wapeing() {
  DO_Country = -1;
  DO_AttitudeCount = 0;
  DO_Attutude = MainScr && MainScr->language ? MainScr->language->DR_Attutude : std::string();
  My_ID = -1;
  DO_Reason = "";
  for (size_t k = kFirstSlotKey; k < kKeys.size(); ++k) Slot(*this, k) = -1;
  // Matches no kind in the tables, so such an entry gets no icon and opens no panel.
  Eve_ID = "Null";
}

// Drawing comes first because it also sets Player_ID, which the panel opened by AnnounceEnd relies
// on. LoadEvents takes the same steps separately, to lay out the list once for all entries.
void EventScr::ManualStart() {
  ShowEntry();
  ArrangeEventList(*MainScr);
  AnnounceEnd();
}

void EventScr::AnnounceEnd() {
  // The end of the game is announced at once, also when the game is loaded again.
  if (Eve_ID == "GDefeat" || Eve_ID == "GVictory") TabOn();
}

void EventScr::ShowEntry() {
  GeneralScr& g = *MainScr;
  if (ui::Object* entry = owner()) entry->SetShown(true);
  // Taken from the world state at each drawing, as the player's index is not among the stored
  // fields.
  Player_ID = g.Player_ID;
  ui::SetShown(Shield_Color, false);
  for (IconLink icon : kIcons) ui::SetShown(this->*icon, false);

  // An event that names no DO_Country, as Wapeing leaves it, shows the shield of its first
  // aggressor. If that is -1 too, the shield stays hidden.
  const int32_t c = DO_Country != -1 ? DO_Country : Eve_A_1_CTR_ID;
  // Creators store only valid indices; a hand-edited store may not, and then no shield shows.
  if (c >= 0 && c < g.CountryCount()) {
    ui::SetShown(Shield_Color, true);
    if (Shield_Color) Shield_Color->color = g.Countries_Colors[c];
    if (Shield_Ico) {
      Shield_Ico->color = g.Countries_FlagsColors[c];
      Shield_Ico->picture = g.Countries_Flags[c];
    }
  }

  for (const KindLook& look : kLooks) {
    if (Eve_ID != look.kind) continue;
    for (IconLink link : {look.icon, look.second}) {
      if (!link) continue;
      ui::Image* icon = (this->*link).Get();
      if (!icon) continue;
      icon->SetShown(true);
      if (look.tint == Tint::kGreen) icon->color = My_Green;
      if (look.tint == Tint::kRed) icon->color = My_Red;
    }
    break;
  }
}

// With position 3 the kind is stored under "3Eve_ID". SaveEvents numbers the entries just before
// this call; two entries sharing a position would overwrite each other.
void EventScr::Data_Save() {
  save_keys::Writer w{*MainScr};
  const std::string e = std::to_string(My_ID);
  for (const EventKey& key : kKeys) {
    std::visit([&](auto member) { w.Put(e + key.name, this->*member); }, key.field);
  }
}

// A record that fails the check is neither drawn nor announced, but its fields have already been
// overwritten.
void EventScr::Data_Load() {
  if (ReadSaved()) ManualStart();
}

// Reads all the fields before checking them, so on false the entry holds the rejected values and
// the caller should discard it, as LoadEvents does.
bool EventScr::ReadSaved() {
  const platform::SettingsStore& s = MainScr->store();
  const std::string e = std::to_string(My_ID);
  for (const EventKey& key : kKeys) {
    // The position is given by the list, not read back.
    if (std::string_view(key.name) == "My_ID") continue;
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(this->*member)>;
          // Decided at compile time, because the lambda is built once for each field type and a
          // number cannot take the text branch.
          if constexpr (std::is_same_v<Value, int32_t>) {
            this->*member = s.GetInt(e + key.name);
          } else {
            this->*member = s.GetString(e + key.name);
          }
        },
        key.field);
  }
  // An attitude change moves an attitude of -100..100 to another.
  DO_AttitudeCount = std::clamp(DO_AttitudeCount, -200, 200);
  // Every country an event names is -1 (none) or a country of the map; one that names another
  // came from a hand-edited or damaged save and cannot be answered.
  auto names_country = [&](int32_t c) {
    return c == -1 || (c >= 0 && c < MainScr->CountryCount());
  };
  if (!names_country(DO_Country)) return false;
  for (size_t k = kFirstSlotKey; k < kKeys.size(); ++k) {
    if (!names_country(Slot(*this, k))) return false;
  }
  return true;
}

// Undoes the key building of Data_Save: "12Eve_ID" gives 12, while "Eve_ID" and "EvesCount" give
// -1. SaveEvents removes keys at or beyond its count, so -1 keeps unrelated keys in the store.
int32_t EventScr::StoredPositionOf(std::string_view key) {
  size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
  // Nine digits at most keep the position within int32_t. A leading zero is refused since
  // std::to_string writes none, yet "0Eve_ID" is still position 0.
  if (digits == 0 || digits > 9 || (digits > 1 && key[0] == '0')) return -1;
  const std::string_view name = key.substr(digits);
  for (const EventKey& k : kKeys) {
    // The whole remainder must match a field name, so a digit-led key of another kind is left
    // alone.
    if (name == k.name) {
      int32_t position = 0;
      for (size_t i = 0; i < digits; ++i) position = position * 10 + (key[i] - '0');
      return position;
    }
  }
  return -1;
}

// The entry's present place in the list, unlike My_ID, which is only as fresh as the last save or
// load. An entry outside the list gives -1.
int32_t EventScr::RecordIndex() const {
  const ui::Object* entry = owner();
  const ui::Object* list = MainScr ? MainScr->Events_List.Get() : nullptr;
  if (!entry || !list || entry->parent() != list) return -1;
  return entry->SiblingIndex();
}

void EventScr::VisitLinks(ui::LinkVisitor& v) {
  EVENT_SCR_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
}

void EventScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("Player_ID", Player_ID);
  v.Field("My_ID", My_ID);
  v.Field("Eve_ID", Eve_ID);
  // Slot names come from the key table, so they agree with the names used in the store.
  for (size_t k = kFirstSlotKey; k < kKeys.size(); ++k) v.Field(kKeys[k].name, Slot(*this, k));
  v.Field("My_Green", My_Green);
  v.Field("My_Red", My_Red);
  v.Field("My_Gray", My_Gray);
  v.Field("DO_Country", DO_Country);
  v.Field("DO_AttitudeCount", DO_AttitudeCount);
  v.Field("DO_Attutude", DO_Attutude);
  v.Field("DO_Reason", DO_Reason);
  // A local value worked out for the visitor; changing it would not show or hide the entry.
  bool shown = owner() && owner()->ShownInHierarchy();
  v.Field("shown", shown);
}
