// The country panel's figures, relations and levers over the player's whole economy, and the
// economy panel's account of this turn's yields, trade and upkeep.
#include <array>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

namespace {

// One kind of building as the levers see it: what its slots hold, the flag that stops it, and the
// lever label with the catalogue's words for its work.
struct BuildingLever {
  const char* slot;
  std::string GeneralScr::*stop;
  ui::Ref<ui::Text> GeneralScr::*label;
  std::string LanguageScr::*work;
};

constexpr std::array kLevers{
    BuildingLever{"Bake", &GeneralScr::Stop_Bake, &GeneralScr::CTR_ch_BakerysWork,
                  &LanguageScr::CTR_ch_BakerysWork},
    BuildingLever{"Mine", &GeneralScr::Stop_Mine, &GeneralScr::CTR_ch_MinesWork,
                  &LanguageScr::CTR_ch_MinesWork},
    BuildingLever{"Camp", &GeneralScr::Stop_Camp, &GeneralScr::CTR_ch_CampsWork,
                  &LanguageScr::CTR_ch_CampsWork},
};
constexpr const BuildingLever& kBake = kLevers[0];
constexpr const BuildingLever& kMine = kLevers[1];
constexpr const BuildingLever& kCamp = kLevers[2];

// "stop bakery's work" while bakeries work, "resume bakery's work" while they are stopped. A flag
// that is neither leaves the verb as it was.
void ShowLever(GeneralScr& g, const BuildingLever& lever) {
  ui::Text* label = (g.*lever.label).Get();
  if (!label || !g.language) return;
  const std::string& stop = g.*lever.stop;
  if (stop == "YES")
    label->text = g.language->CTR_ch_Start;
  else if (stop == "NO")
    label->text = g.language->CTR_ch_Stop;
  label->text += g.language->*lever.work;
  // A stopped kind shows at a glance: its lever turns the colour of going again.
  if (auto* button = dynamic_cast<ui::Button*>(label->parent());
      button && g.LeverStoppedFace.a > 0 && (stop == "YES" || stop == "NO")) {
    button->color = stop == "YES" ? g.LeverStoppedFace : g.LeverWorkingFace;
  }
}

void ToggleLever(GeneralScr& g, const BuildingLever& lever) {
  std::string& stop = g.*lever.stop;
  stop = stop == "NO" ? "YES" : "NO";
  ShowLever(g, lever);
}

void DestroyAll(GeneralScr& g, const BuildingLever& lever) {
  if (g.Player_ID < 0 || g.Player_ID >= g.CountryCount()) return;
  const ui::Color& mine = g.Countries_Colors[g.Player_ID];
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    const ui::Image* image = g.Regions_IMG[r].Get();
    RegionScr* region = g.Region(r);
    if (!image || !region || image->color != mine) continue;
    for (std::string* slot : {&region->Reg_Build_1, &region->Reg_Build_2, &region->Reg_Build_3}) {
      if (*slot != lever.slot) continue;
      *slot = "Null";
      region->Recheck_Buildings();
    }
  }
}

// A negative count disbands them all.
void DisbandRecruits(GeneralScr& g, int32_t count) {
  if (g.Player_ID < 0 || g.Player_ID >= g.CountryCount()) return;
  int32_t& recruits = g.Countries_Recruits[g.Player_ID];
  if (count < 0) {
    recruits = 0;
  } else {
    recruits -= count;
    g.RecheckResources_ForLimit();
  }
  if (ui::Text* label = g.CTR_Recruits.Get()) label->text = std::to_string(recruits);
  // The card's upkeep lines are what the player disbands for: they show the saving at once.
  g.RecheckResources_ForCosts();
}

// Fills one row of relation slots with the countries the player's record marks "YES" in `flags`,
// lowest index first; a slot left over stays hidden. Free slots are marked pure green.
void FillRelationRow(GeneralScr& g, const std::vector<std::string>& flags,
                     const std::vector<ui::Ref<ui::Image>>& shields,
                     const std::vector<ui::Ref<ui::Image>>& icons) {
  for (size_t s = 0; s < shields.size(); ++s) {
    ui::SetShown(shields[s], false);
    if (ui::Image* shield = shields[s].Get()) shield->color = ui::Color{0, 1, 0, 1};
  }
  int32_t next = 0;
  const int32_t countries = std::min<int32_t>(g.CountryCount(), static_cast<int32_t>(flags.size()));
  for (size_t s = 0; s < shields.size(); ++s) {
    while (next < countries && flags[next] != "YES") ++next;
    if (next >= countries) return;
    if (ui::Image* shield = shields[s].Get()) {
      shield->SetShown(true);
      shield->color = g.Countries_Colors[next];
    }
    if (s < icons.size()) {
      if (ui::Image* icon = icons[s].Get()) {
        icon->picture = g.Countries_Flags[next];
        icon->color = g.Countries_FlagsColors[next];
      }
    }
    ++next;
  }
}

void SetNumber(const ui::Ref<ui::Text>& label, int32_t value) {
  if (ui::Text* t = label.Get()) t->text = std::to_string(value);
}

}  // namespace

void GeneralScr::Ctr_TabOnOpen() {
  if (const CountryScr* player = Country(Player_ID)) {
    FillRelationRow(*this, player->C_Alliances, CTR_Ally_Colors, CTR_Ally_Ico);
    FillRelationRow(*this, player->C_Tradeing, CTR_Trade_Colors, CTR_Trade_Ico);
    FillRelationRow(*this, player->C_Wars, CTR_War_Colors, CTR_War_Ico);
  }
  for (const BuildingLever& lever : kLevers) ShowLever(*this, lever);
}

void GeneralScr::CTR_StartStop_Bake() {
  ToggleLever(*this, kBake);
}
void GeneralScr::CTR_StartStop_Mine() {
  ToggleLever(*this, kMine);
}
void GeneralScr::CTR_StartStop_Camp() {
  ToggleLever(*this, kCamp);
}
void GeneralScr::CTR_DestroyAll_Bake() {
  DestroyAll(*this, kBake);
}
void GeneralScr::CTR_DestroyAll_Mine() {
  DestroyAll(*this, kMine);
}
void GeneralScr::CTR_DestroyAll_Camp() {
  DestroyAll(*this, kCamp);
}
void GeneralScr::CTR_Recruits_Minus10() {
  DisbandRecruits(*this, 10);
}
void GeneralScr::CTR_Recruits_Minus50() {
  DisbandRecruits(*this, 50);
}
void GeneralScr::CTR_Recruits_MinusALL() {
  DisbandRecruits(*this, -1);
}

void GeneralScr::ECO_TabOnOpen() {
  ECO_Bake_Count_Int = ECO_Bake_Profit_Int = 0;
  ECO_Mine_Count_Int = ECO_Mine_Profit_Int = 0;
  ECO_Camp_Count_Int = ECO_Camp_Profit_Int = 0;
  ECO_Trade_Count_Int = ECO_Trade_Gold_Profit_Int = ECO_Trade_Food_Profit_Int = 0;
  const int32_t p = Player_ID;
  if (p < 0 || p >= CountryCount()) return;
  // The building recheck of each of the player's regions counts its buildings and their yields.
  for (int32_t r = 0; r < RegionCount(); ++r) {
    const ui::Image* image = Regions_IMG[r].Get();
    RegionScr* region = Region(r);
    if (image && region && image->color == Countries_Colors[p]) region->Recheck_Buildings();
  }
  for (int32_t i = 0; i < CountryCount(); ++i) {
    const CountryScr* c = Country(i);
    if (Countries_Regions[i] <= 0 || !c || !c->Trading(p)) continue;
    ECO_Trade_Gold_Profit_Int += Profit_For_Tradeing_Gold * Countries_Regions[i];
    ECO_Trade_Food_Profit_Int += Profit_For_Tradeing_Food * Countries_Regions[i];
    ECO_Trade_Count_Int += 1;
  }
  // A stopped kind still counts its buildings but yields nothing.
  if (Stop_Bake == "YES") ECO_Bake_Profit_Int = 0;
  if (Stop_Mine == "YES") ECO_Mine_Profit_Int = 0;
  if (Stop_Camp == "YES") ECO_Camp_Profit_Int = 0;
  SetNumber(ECO_Bake_Count_Txt, ECO_Bake_Count_Int);
  SetNumber(ECO_Bake_Profit_Txt, ECO_Bake_Profit_Int);
  SetNumber(ECO_Mine_Count_Txt, ECO_Mine_Count_Int);
  SetNumber(ECO_Mone_Profit_Txt, ECO_Mine_Profit_Int);
  SetNumber(ECO_Camp_Count_Txt, ECO_Camp_Count_Int);
  SetNumber(ECO_Camp_Profit_Txt, ECO_Camp_Profit_Int);
  SetNumber(ECO_Trade_Count_Txt, ECO_Trade_Count_Int);
  SetNumber(ECO_Trade_Gold_Profit_Txt, ECO_Trade_Gold_Profit_Int);
  SetNumber(ECO_Trade_Food_Profit_Txt, ECO_Trade_Food_Profit_Int);
  // Recruits from camps are not gold or food, and so in neither total.
  SetNumber(ECO_General_Gold_Profit, ECO_Mine_Profit_Int + ECO_Trade_Gold_Profit_Int);
  SetNumber(ECO_General_Food_Profit, ECO_Bake_Profit_Int + ECO_Trade_Food_Profit_Int);
  RecheckResources_ForCosts();
  SetNumber(ECO_General_Gold_Costs, Costs_gold_for_troops + Costs_gold_for_recruits);
  SetNumber(ECO_General_Food_Costs, Costs_food_for_troops + Costs_food_for_recruits);
}

void GeneralScr::RegisterCountryPanelOperations(Operations& ops) {
  ops["Ctr_TabOnOpen"] = [this] { Ctr_TabOnOpen(); };
  ops["CTR_StartStop_Bake"] = [this] { CTR_StartStop_Bake(); };
  ops["CTR_StartStop_Mine"] = [this] { CTR_StartStop_Mine(); };
  ops["CTR_StartStop_Camp"] = [this] { CTR_StartStop_Camp(); };
  ops["CTR_DestroyAll_Bake"] = [this] { CTR_DestroyAll_Bake(); };
  ops["CTR_DestroyAll_Mine"] = [this] { CTR_DestroyAll_Mine(); };
  ops["CTR_DestroyAll_Camp"] = [this] { CTR_DestroyAll_Camp(); };
  ops["CTR_Recruits_Minus10"] = [this] { CTR_Recruits_Minus10(); };
  ops["CTR_Recruits_Minus50"] = [this] { CTR_Recruits_Minus50(); };
  ops["CTR_Recruits_MinusALL"] = [this] { CTR_Recruits_MinusALL(); };
  ops["ECO_TabOnOpen"] = [this] { ECO_TabOnOpen(); };
}
