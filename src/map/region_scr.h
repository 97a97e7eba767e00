// The record of one region of the map, carried by the region's own map image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/panel_links.h"
#include "platform/fields.h"
#include "platform/ui.h"

struct GeneralScr;
struct ArmyScr;

// Every link of the record to on-screen objects, declared once: L is a single link, LA an array.
#define REGION_SCR_LINKS(L, LA)          \
  /* Map token. */                       \
  L(ui::Object, RegCenter)               \
  L(ui::Object, Reg_ShieldMain)          \
  L(ui::Image, Reg_Flag)                 \
  L(ui::Image, Reg_ShieldColor)          \
  L(ui::Image, Reg_ShieldDefence)        \
  L(ui::Image, Reg_Building)             \
  /* Building strip. */                  \
  L(ui::Object, SH_B_Slots)              \
  L(ui::Image, SH_B_Slot_1)              \
  L(ui::Image, SH_B_Slot_2)              \
  L(ui::Image, SH_B_Slot_3)              \
  /* Movement markers on this region. */ \
  L(ui::Button, My_Move_Ally)            \
  L(ui::Button, My_Move_Neutral)         \
  L(ui::Button, My_Attack_Enemy)         \
  L(ui::Button, My_Attack_Neutral)       \
  L(ui::Button, My_Swap_Ally)            \
  SHARED_PANEL_LINKS(L)                  \
  REGION_PANEL_LINKS(L)

// The tap target each movement marker carries.
struct TabOnMoveScr : ui::Record<TabOnMoveScr> {
  GeneralScr* MainScr = nullptr;
  // Tints the tapped marker pure green (how the move finds the choice) and carries it out.
  void TabOnMe();
  void VisitLinks(ui::LinkVisitor&) override {}
};

struct RegionScr : ui::Record<RegionScr>, platform::Dumpable, platform::IndexedRecord {
  GeneralScr* MainScr = nullptr;

  // Identity and ownership.
  int32_t Reg_ID = 0;
  int32_t Reg_Owner = 0;
  int32_t Reg_TrulyOwner = 0;
  std::string Reg_Players;
  int32_t Player_ID = 0;
  bool Able_For_Counquer = false;

  // Army presence. Reg_HasArmy is the authority; InnedArmy may still name an army that left.
  std::string Reg_HasArmy = "NO";
  ui::Ref<ArmyScr> InnedArmy;
  int32_t InnedArmy_Owner = 0;
  int32_t InnedArmy_Troops = 0;

  // Garrison and buildings.
  int32_t Reg_Garrison = 0;
  int32_t Reg_GarrisonLimit = 0;
  int32_t Reg_Build_Count = 2;
  std::string Reg_Build_1 = "Null";
  std::string Reg_Build_2 = "Null";
  std::string Reg_Build_3 = "Null";
  int32_t Profit_From_Bake = 0;
  int32_t Profit_From_Mine = 0;
  int32_t Profit_From_Camp = 0;
  int32_t SelectedBuild = 0;

  // Frontier data.
  int32_t Reg_EnemyDistance = 0;
  int32_t Reg_ED_EnemyID = 0;
  int32_t Reg_ED_WayInt = 0;
  ui::Ref<ui::Object> Reg_ED_WayRect;

  // Battle order.
  ui::Ref<RegionScr> Battle_D_Region;
  ui::Ref<ArmyScr> Battle_D_Army;
  bool Battle_RegIsAttacked = false;
  bool Battle_OrderedToConquer = false;
  int32_t PRE_M_A_N_Country = 0;

  // Neighbours: the map's adjacency, and what start-up derives from it.
  std::vector<ui::Ref<ui::Image>> Neighbors_IMG;
  std::vector<ui::Ref<ui::Object>> Neighbors_Rect;
  std::vector<ui::Ref<ui::Button>> Neighbors_Move_Ally;
  std::vector<ui::Ref<ui::Button>> Neighbors_Move_Neutral;
  std::vector<ui::Ref<ui::Button>> Neighbors_Attack_Enemy;
  std::vector<ui::Ref<ui::Button>> Neighbors_Attack_Neutral;
  std::vector<ui::Ref<ui::Button>> Neighbors_Swap_Ally;

  // Colours.
  ui::Color SH_B_Col_Blue, SH_B_Col_Green, SH_B_Col_Gold, SH_B_Col_Red;
  ui::Color GColor_100, GColor_75, GColor_50, GColor_25, GColor_0;
  ui::Color MyGreen, MyBlue, MyRed;

  REGION_SCR_LINKS(ML_DECLARE_LINK, ML_DECLARE_LINKS)

  // Start-up and loading.
  void ManualStart();
  void Data_Load();
  void Data_Save();
  // Reads this region's fields from a saved game.
  void LoadSavedFields();
  // One turn's yield of this region for a computer-run owner, and for the player.
  void Thenext_ProfitForAI();
  void Thenext_ProfitForPlayer();
  // Rechecks.
  void Recheck_Owner();
  void Recheck_Garrison();
  void Recheck_Buildings();
  void Recheck_EnemyDistance();
  // Battles: the ordered battle from this region, the beaten army's escape from this region, and
  // the leaving of an army that may no longer stay here.
  void Battle_Auto();
  void Battle_RunAway();
  void Friendly_RunAway();
  // The computer's move of the army standing here, and the sending home of an ally's army.
  void Thenext_MoveArmy();
  void Friendly_RunAwayToMe();

  // Hiring: the player's army, the computer's army and garrison, and making an army of 100 here
  // (counted, without a move until the end of the turn).
  void Army_Hire();
  void Thenext_HireArmy();
  void Thenext_HireGarrison();
  ArmyScr* MakeArmy();

  // The region panel, opened by a tap on the region (and the jump from its army).
  void TabOn();
  // Buildings and the garrison, from the region panel: the build sub-panel for slot
  // `SelectedBuild`, building there for gold, demolishing, and the garrison's ten more soldiers.
  void TabOnBuild();
  void Build_Bakery();
  void Build_Mine();
  void Build_Camp();
  void Build_Destroy();
  // Clears every slot; the caller redraws.
  void Build_DestroyAll();
  void Garrison_Add();
  void Garrison_CallBack();
  // The return of a region to its rightful owner: asked for by the player (the holder's decision
  // answers with one of the next two), or given back by the player.
  void Region_Ask();
  void Region_Ask_Accepted();
  void Region_Ask_Rejected();
  void Region_Give();
  // The region panel's slot captions: a built slot is named after its building, an empty one
  // offers to build.
  void NameSlots();
  // The player's army standing here on the move: the markers on the neighbours, the tapped
  // marker's move, and hiding every marker of this region.
  enum class MarkerKind { kNone, kMoveAlly, kSwapAlly, kAttackEnemy, kMoveNeutral, kAttackNeutral };
  MarkerKind MarkerFor(const RegionScr& neighbour, const ArmyScr& mover) const;
  void Army_Move_OnPoints();
  void Army_Move_Move_ForPlayer();
  void OffAllPoints();

  // Whether an army object stands here: the flag says so and the army still exists.
  ArmyScr* Army() const;
  // Copies the army template into the army list at RegCenter and makes it this region's army,
  // with the given owner and troops, and runs its owner recheck. Counting it is the caller's.
  ArmyScr* CreateArmy(int32_t owner, int32_t troops);

  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  int32_t RecordIndex() const override { return Reg_ID; }

  // The record of neighbour i (in Neighbors_IMG order), or null.
  RegionScr* Neighbour(size_t i) const;
  // The region's name in the catalogue's language.
  std::string DisplayName() const;
  // The map image that carries this record.
  ui::Image* Image() const;

 private:
  void Build(const char* building, int32_t price);
  void ReturnToRightfulOwner();
  // Fills the pre-attack panel for the player's army attacking the neighbour, with the battle
  // order it would fight.
  void PrepareAttack(RegionScr& neighbour, const ArmyScr& army);
  void OpenNeutralPanel(int32_t country, const std::string& text);
};
