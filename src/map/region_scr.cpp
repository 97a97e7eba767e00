/*
 * Keeps one region of the map in step with its fields: it links the region to its neighbours,
 * restores it when a game starts, and redraws its colours, garrison and buildings. ManualStart
 * collects the neighbours' markers and then calls Data_Load, which settles the fields, runs the
 * Recheck methods and finally puts the army on the map. The Recheck methods derive what is
 * displayed from the fields, so code that changes an owner, garrison or building calls the
 * matching one afterwards. Country tables and resources are shared through MainScr, which must be
 * set before these methods run.
 */
#include "map/region_scr.h"

#include <algorithm>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"

ui::Image* RegionScr::Image() const {
  // The cast gives null when the region's object is not an image, which Recheck_Owner allows for.
  return dynamic_cast<ui::Image*>(owner());
}

RegionScr* RegionScr::Neighbour(size_t i) const {
  // An index past the end, an empty link and an image without a region record all end in null, so
  // callers need only one test.
  const ui::Image* image = i < Neighbors_IMG.size() ? Neighbors_IMG[i].Get() : nullptr;
  return image ? image->record_as<RegionScr>() : nullptr;
}

ArmyScr* RegionScr::Army() const {
  // The flag decides, not the link: an InnedArmy left set while Reg_HasArmy is not "YES" is
  // ignored.
  return Reg_HasArmy == "YES" ? InnedArmy.Get() : nullptr;
}

ArmyScr* RegionScr::CreateArmy(int32_t owner_index, int32_t troops) {
  GeneralScr& g = *MainScr;
  ui::Object* source = g.ArmyPrefad.Get();
  ui::Object* list = g.ArmyList.Get();
  ui::Object* centre = RegCenter.Get();
  // Giving up here, before anything is created or assigned, leaves the region unchanged; Data_Load
  // relies on the null to clear its army flag.
  if (!source || !list || !centre) return nullptr;
  ui::Object* token = g.scene().Instantiate(*source, list);
  token->MoveTo(*centre);
  ArmyScr* army = token->record_as<ArmyScr>();
  // Link and flag are set together because Army() needs both. The army count of the country is not
  // raised here; Data_Load does that after success.
  InnedArmy = army;
  Reg_HasArmy = "YES";
  army->MainScr = MainScr;
  army->InnedRegion = this;
  army->Arm_Troops = troops;
  army->Player_ID = Player_ID;
  army->Arm_Owner = owner_index;
  // The army's fields are filled before its own methods run, so they do not work on a half-set
  // record.
  army->Recheck_Owner();
  army->ShowTroopsOnToken();
  return army;
}

void RegionScr::ManualStart() {
  GeneralScr& g = *MainScr;
  const size_t n = Neighbors_IMG.size();
  // Each list gets one empty entry per neighbour, keeping all of them parallel to Neighbors_IMG.
  // If the second of three neighbours is missing, entry 1 stays empty and entry 2 still belongs to
  // the third.
  Neighbors_Rect.assign(n, {});
  Neighbors_Move_Ally.assign(n, {});
  Neighbors_Move_Neutral.assign(n, {});
  Neighbors_Attack_Enemy.assign(n, {});
  Neighbors_Attack_Neutral.assign(n, {});
  Neighbors_Swap_Ally.assign(n, {});
  for (size_t i = 0; i < n; ++i) {
    ui::Image* image = Neighbors_IMG[i].Get();
    RegionScr* other = image ? image->record_as<RegionScr>() : nullptr;
    if (!other) continue;
    // These are links to the neighbour's own centre and markers, not copies of the objects, so two
    // regions bordering the same neighbour share them.
    Neighbors_Rect[i] = other->RegCenter;
    Neighbors_Move_Ally[i] = other->My_Move_Ally;
    Neighbors_Move_Neutral[i] = other->My_Move_Neutral;
    Neighbors_Attack_Enemy[i] = other->My_Attack_Enemy;
    Neighbors_Attack_Neutral[i] = other->My_Attack_Neutral;
    Neighbors_Swap_Ally[i] = other->My_Swap_Ally;
  }
  Data_Load();
  // Only "YES" is ever written; a region that does not qualify leaves its table entry as it was.
  if (Able_For_Counquer && Reg_ID >= 0 &&
      Reg_ID < static_cast<int32_t>(g.Regions_AbleForAttack.size())) {
    g.Regions_AbleForAttack[Reg_ID] = "YES";
  }
}

void RegionScr::Data_Load() {
  GeneralScr& g = *MainScr;
  platform::SettingsStore& store = g.store();
  const bool saved = g.IsSavedGame();
  const bool is_new = g.IsNewGame();
  // When the key is absent, both plain and historical are false: a new game then neither clears
  // the buildings nor places the region's preset army.
  const bool plain = store.HasKey("ScenarioOffOn") && store.GetString("ScenarioOffOn") == "OFF";
  const bool historical =
      store.HasKey("ScenarioOffOn") && store.GetString("ScenarioOffOn") != "OFF";

  // A saved game takes its fields from the store and a plain new game starts without buildings;
  // otherwise the values already in the record stand.
  if (saved) {
    LoadSavedFields();
  } else if (is_new && plain) {
    Reg_Build_1 = Reg_Build_2 = Reg_Build_3 = "Null";
  }
  // Must precede the rechecks, which compare Reg_Owner with Player_ID to tell the player's regions
  // from the rest.
  Player_ID = store.GetInt("PlayerID");

  Recheck_Owner();
  Recheck_Buildings();
  Recheck_Garrison();
  Recheck_EnemyDistance();

  if (Reg_HasArmy == "YES" && (saved || (is_new && historical))) {
    // Only a hand-edited or damaged store names an owner outside the table or an army without
    // troops: the army stays, as the region's owner's, with at least one troop (an army of none
    // is no army, and deleting a whole army for one bad value would lose more than it mends).
    if (saved) {
      // The region's owner is only a substitute and may itself lie outside the table, so the range
      // is tested again below for saved and new games alike.
      if (InnedArmy_Owner < 0 || InnedArmy_Owner >= g.CountryCount()) InnedArmy_Owner = Reg_Owner;
      InnedArmy_Troops = std::max(InnedArmy_Troops, 1);
    }
    // The range test comes first so that no token is created for an owner that cannot index
    // Countries_Armies.
    if (InnedArmy_Owner >= 0 && InnedArmy_Owner < g.CountryCount() &&
        CreateArmy(InnedArmy_Owner, InnedArmy_Troops)) {
      ui::SetShown(CH_Button_HireArmy, false);
      g.Countries_Armies[InnedArmy_Owner] += 1;
    } else {
      // With no token made, the flag must fall too, or the region would claim an army that Army()
      // cannot return.
      Reg_HasArmy = "NO";
    }
  }
  if (Reg_Garrison > 0 && is_new && plain) {
    Reg_Garrison = 0;
    Reg_HasArmy = "NO";
    // The earlier recheck drew the old garrison, so the line and the ring are drawn again for
    // zero.
    Recheck_Garrison();
  }
}

void RegionScr::Recheck_Owner() {
  GeneralScr& g = *MainScr;
  // An owner outside the table keeps the previous colours and flag, as there is no entry to read;
  // the steps below still run.
  if (Reg_Owner >= 0 && Reg_Owner < g.CountryCount()) {
    if (ui::Image* image = Image()) image->color = g.Countries_Colors[Reg_Owner];
    if (ui::Image* flag = Reg_Flag.Get()) {
      flag->color = g.Countries_FlagsColors[Reg_Owner];
      flag->picture = g.Countries_Flags[Reg_Owner];
    }
    if (Reg_ShieldColor) Reg_ShieldColor->color = g.Countries_Colors[Reg_Owner];
    if (Reg_Building) Reg_Building->picture = g.Countries_Buildings[Reg_Owner];
  }
  if (Reg_Owner == Player_ID) {
    // Reg_Players is derived from the owner here, and Build relies on it for its warning and
    // sound, so a change of Reg_Owner must be followed by this method.
    Reg_Players = "YES";
    g.RefreshResources_Player();
    ui::SetShown(SH_B_Slots, true);
    // The third mark is shown for a count of 3 and hidden for 2; other counts leave it alone.
    if (Reg_Build_Count == 2 || Reg_Build_Count == 3)
      ui::SetShown(SH_B_Slot_3, Reg_Build_Count == 3);
  } else {
    Reg_Players = "NO";
    ui::SetShown(SH_B_Slots, false);
  }
  g.RefreshRegionsCount_ALL();
  // The garrison buttons depend on who owns the region, so they are settled again after a change
  // of hands.
  Recheck_Garrison();
}

void RegionScr::Recheck_Garrison() {
  const int32_t limit = Reg_GarrisonLimit;
  // Clamps the garrison to 0 up to the limit, which lets callers add or subtract first and correct
  // afterwards.
  if (Reg_Garrison > limit) {
    Reg_Garrison = limit;
  } else if (Reg_Garrison < 0) {
    Reg_Garrison = 0;
  }
  // A step that cannot be taken stays in its place, greyed, and the line says why.
  const bool full = Reg_Garrison >= limit;
  const LanguageScr& t = *MainScr->language;
  if (CH_Panel_GarrisonTxt) {
    // A garrison of 40 with a limit of 100 reads "40/100" after the label; LIM_Full is added only
    // at the limit.
    CH_Panel_GarrisonTxt->text = t.GarrisonTxt + std::to_string(Reg_Garrison) + "/" +
                                 std::to_string(limit) + (full ? t.LIM_Full : "");
  }
  if (ui::Button* add = CH_Button_AddGarrison.Get()) {
    // Shown for everyone at first; the ownership test below hides it again for regions of others,
    // so that test has to come later.
    add->SetShown(true);
    add->interactable = !full;
  }
  if (Reg_Owner == Player_ID) {
    MainScr->RefreshResources_Player();
  } else {
    ui::SetShown(CH_Button_AddGarrison, false);
    ui::SetShown(CH_Button_CallBackGarrison, false);
  }
  if (ui::Image* ring = Reg_ShieldDefence.Get()) {
    // The quarters use whole-number division and are tested from the top down. A limit of 50 gives
    // steps at 37 (25 + 12), 25 and 12, so a garrison of 30 takes GColor_50. A limit of 0 counts
    // as full.
    if (Reg_Garrison == limit) {
      ring->color = GColor_100;
    } else if (Reg_Garrison >= limit / 2 + limit / 4) {
      ring->color = GColor_75;
    } else if (Reg_Garrison >= limit / 2) {
      ring->color = GColor_50;
    } else if (Reg_Garrison >= limit / 4) {
      ring->color = GColor_25;
    } else {
      ring->color = GColor_0;
    }
  }
  // A garrison is never withdrawn by the player.
  ui::SetShown(CH_Button_CallBackGarrison, false);
}

void RegionScr::Recheck_Buildings() {
  GeneralScr& g = *MainScr;
  const std::string* slots[] = {&Reg_Build_1, &Reg_Build_2, &Reg_Build_3};
  ui::Ref<ui::Image>* icons[] = {&CH_Button_Build_1_Ico, &CH_Button_Build_2_Ico,
                                 &CH_Button_Build_3_Ico};
  ui::Ref<ui::Image>* marks[] = {&SH_B_Slot_1, &SH_B_Slot_2, &SH_B_Slot_3};
  const bool players = Reg_Owner == Player_ID;
  for (int k = 0; k < 3; ++k) {
    const std::string& value = *slots[k];
    const ui::Image* source = nullptr;
    const ui::Color* tint = nullptr;
    // "Null" is an ordinary string marking a free slot, and it is drawn with the hammer.
    if (value == "Null") {
      source = CH_Build_Hammer_Ico.Get();
      tint = &SH_B_Col_Blue;
    } else if (value == "Bake") {
      source = CH_Build_Bakery_Ico.Get();
      tint = &SH_B_Col_Green;
      if (players) {
        // The counters are added to, not set: two bakeries in one region raise the count by 2 and
        // the profit by twice Profit_From_Bake. Mines and camps work alike.
        g.ECO_Bake_Count_Int += 1;
        g.ECO_Bake_Profit_Int += Profit_From_Bake;
      }
    } else if (value == "Mine") {
      source = CH_Build_Mine_Ico.Get();
      tint = &SH_B_Col_Gold;
      if (players) {
        g.ECO_Mine_Count_Int += 1;
        g.ECO_Mine_Profit_Int += Profit_From_Mine;
      }
    } else if (value == "Camp") {
      source = CH_Build_Camp_Ico.Get();
      tint = &SH_B_Col_Red;
      if (players) {
        g.ECO_Camp_Count_Int += 1;
        g.ECO_Camp_Profit_Int += Profit_From_Camp;
      }
    } else {
      continue;  // an unknown value is drawn as nothing and earns nothing
    }
    // Without a source image the old picture stays, but the tint below still changes.
    if (source) {
      if (ui::Image* icon = icons[k]->Get()) icon->picture = source->picture;
      if (ui::Image* mark = marks[k]->Get()) mark->picture = source->picture;
    }
    // The tint cannot be null here, since unknown values have already left this round of the loop.
    if (ui::Image* mark = marks[k]->Get()) mark->color = *tint;
  }
  // Waits until all three slots are counted, so the refresh does not run on a partial sum.
  if (players) g.RefreshResources_Player();
}

void RegionScr::VisitLinks(ui::LinkVisitor& v) {
  // Links named by hand come first; the macro then passes its own list to the visitor.
  v("InnedArmy", InnedArmy);
  v("Reg_ED_WayRect", Reg_ED_WayRect);
  v("Battle_D_Region", Battle_D_Region);
  v("Battle_D_Army", Battle_D_Army);
  v("Neighbors_IMG", Neighbors_IMG);
  v("Neighbors_Rect", Neighbors_Rect);
  v("Neighbors_Move_Ally", Neighbors_Move_Ally);
  v("Neighbors_Move_Neutral", Neighbors_Move_Neutral);
  v("Neighbors_Attack_Enemy", Neighbors_Attack_Enemy);
  v("Neighbors_Attack_Neutral", Neighbors_Attack_Neutral);
  v("Neighbors_Swap_Ally", Neighbors_Swap_Ally);
  REGION_SCR_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
}

void RegionScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("Reg_ID", Reg_ID);
  v.Field("Reg_Owner", Reg_Owner);
  v.Field("Reg_TrulyOwner", Reg_TrulyOwner);
  v.Field("Reg_Players", Reg_Players);
  v.Field("Player_ID", Player_ID);
  v.Field("Able_For_Counquer", Able_For_Counquer);
  v.Field("Reg_HasArmy", Reg_HasArmy);
  v.Link("InnedArmy", InnedArmy);
  v.Field("InnedArmy_Owner", InnedArmy_Owner);
  v.Field("InnedArmy_Troops", InnedArmy_Troops);
  v.Field("Reg_Garrison", Reg_Garrison);
  v.Field("Reg_GarrisonLimit", Reg_GarrisonLimit);
  v.Field("Reg_Build_Count", Reg_Build_Count);
  v.Field("Reg_Build_1", Reg_Build_1);
  v.Field("Reg_Build_2", Reg_Build_2);
  v.Field("Reg_Build_3", Reg_Build_3);
  v.Field("Profit_From_Bake", Profit_From_Bake);
  v.Field("Profit_From_Mine", Profit_From_Mine);
  v.Field("Profit_From_Camp", Profit_From_Camp);
  v.Field("SelectedBuild", SelectedBuild);
  v.Field("Reg_EnemyDistance", Reg_EnemyDistance);
  v.Field("Reg_ED_EnemyID", Reg_ED_EnemyID);
  v.Field("Reg_ED_WayInt", Reg_ED_WayInt);
  v.Link("Battle_D_Region", Battle_D_Region);
  v.Link("Battle_D_Army", Battle_D_Army);
  v.Field("Battle_RegIsAttacked", Battle_RegIsAttacked);
  v.Field("Battle_OrderedToConquer", Battle_OrderedToConquer);
  v.Field("PRE_M_A_N_Country", PRE_M_A_N_Country);
  // Of the neighbour lists only this one is visited, because ManualStart rebuilds the others from
  // it.
  v.Link("Neighbors_IMG", Neighbors_IMG);
  ui::Color* colours[] = {&SH_B_Col_Blue, &SH_B_Col_Green, &SH_B_Col_Gold, &SH_B_Col_Red,
                          &GColor_100,    &GColor_75,      &GColor_50,     &GColor_25,
                          &GColor_0,      &MyGreen,        &MyBlue,        &MyRed};
  const char* names[] = {"SH_B_Col_Blue", "SH_B_Col_Green", "SH_B_Col_Gold", "SH_B_Col_Red",
                         "GColor_100",    "GColor_75",      "GColor_50",     "GColor_25",
                         "GColor_0",      "MyGreen",        "MyBlue",        "MyRed"};
  // Colours and names are paired by position, so a new colour needs an entry at the same place in
  // both arrays and a higher count here.
  for (int i = 0; i < 12; ++i) v.Field(names[i], *colours[i]);
  // Going through Army() makes the nested record null when the flag denies an army, even if the
  // link is still set.
  ArmyScr* army = Army();
  v.Nested("army", army);
}
