// What the computer's turn did to the player and beside them, for the card that meets the player
// when their turn comes back: regions lost and gained, the battles on the player's land, against
// the player's armies and by or against the player's allies, armies lost or pushed out, wars
// declared and ended, treaties ended, countries that fell.
//
// Made from the world state as it stood before the end of turn and as it stands after it, and from
// the battles fought in between (`GeneralScr::OnBattle`). Nothing of it is saved and nothing of it
// enters the event list: the rules never read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/battle_fact.h"
#include "platform/ui.h"

struct GeneralScr;
struct ArmyScr;

// The parts of the world state a report compares, taken before the end of turn plays.
struct TurnSnapshot {
  int32_t player = -1;
  std::vector<int32_t> owners;  // by region
  struct Army {
    ui::Ref<ArmyScr> army;
    int32_t region = -1;
    int32_t troops = 0;
  };
  std::vector<Army> armies;  // the player's
  // The player's relations with each country, by country index.
  std::vector<bool> war, alliance, trade, pass, pact, alive;
};

TurnSnapshot TakeSnapshot(const GeneralScr& g);

struct ReportLine {
  enum class Kind {
    kWarDeclared,
    kBattle,
    kRegionLost,
    kRegionGained,
    kArmyDisbanded,
    kArmyMoved,
    kAllianceEnded,
    kTradeEnded,
    kPassEnded,
    kPactEnded,
    kPeace,
    kCountryFell,
  };
  Kind kind = Kind::kWarDeclared;
  int32_t country = -1;  // the other country the line is about
  int32_t region = -1;   // where it happened; "Show on the map" goes there (-1: nowhere)
  int32_t to = -1;       // where an army went
  int32_t troops = 0;    // the army's troops
  BattleFact battle;     // for kBattle
  std::string text;      // in the catalogue's language
};

// Whether a battle concerns the player: fought on the player's land, against or by the player's
// army, or by or against one of the player's allies.
bool ConcernsPlayer(const GeneralScr& g, const TurnSnapshot& before, const BattleFact& battle);

// The report's lines in the order the player reads them (wars declared, then the battles as they
// were fought, regions and armies lost without a battle, treaties ended, peace, countries fallen),
// each with its text; the battles the player's allies fought without them come after all of
// those. Empty when nothing happened to the player or beside them.
std::vector<ReportLine> CompareTurn(const GeneralScr& g, const TurnSnapshot& before,
                                    const std::vector<BattleFact>& battles);

// The regions whose owner differs from the snapshot's, in index order.
std::vector<int32_t> ChangedOwners(const GeneralScr& g, const TurnSnapshot& before);

// A catalogue text with its {name} places filled in.
std::string FillText(std::string text,
                     std::initializer_list<std::pair<const char*, std::string>> values);
