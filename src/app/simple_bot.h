// A small, readable strategy that plays the player's country through the player's own buttons
// (the driver's press and tap commands), for balance runs: a yardstick of what the map's numbers
// allow a sensible player, not an opponent. Each turn it answers the offers, trades with whoever
// will, builds mines (bakeries and camps where food or recruits run short), hires an army when it
// can pay for one, fills its armies and front garrisons, attacks the weakest enemy region its army
// can beat (and can hold once taken) and marches the rest toward the front; an army that an enemy
// army next to it would beat stands aside, for the garrison holds better than a beaten army; with
// no enemy next to it and a full army it declares war on the weakest neighbour that stands between
// it and victory.
#pragma once

#include <string>
#include <vector>

struct GeneralScr;
struct RegionScr;

namespace app {

class Driver;

class SimpleBot {
 public:
  SimpleBot(Driver& driver, GeneralScr& g);
  // Plays the player's part of one turn (the end of turn is the caller's). Returns "" or the
  // driver's reason for refusing a press the bot believed it could make (a fault of the bot).
  std::string PlayTurn();
  int armies_hired() const { return hired_; }

 private:
  bool Shown(const std::string& link);
  void Do(const std::string& line);
  void PressFirstShown(const std::vector<std::string>& links);

  void AnswerEvents();
  void Diplomacy();
  void RecruitsIntoGarrisons(int keep);
  void HireArmy();
  void FillArmies();
  void Build();
  void MoveArmies();

  bool Mine(int region) const;
  bool Passable(int region) const;  // the player's or an ally's: its armies may march there
  bool Enemy(int country) const;
  bool Hostile(const RegionScr& r) const;  // enemy land or an enemy army
  bool Front(int region) const;            // the player's region next to a hostile one
  // An enemy army next to that region could beat an army of those troops standing there.
  bool Threatened(int region, int troops) const;
  bool Borders(int country) const;  // the player's land touches that country's
  bool Needed(int country) const;   // the victory needs that country gone
  int Target() const;               // the neighbour to fight next, or -1
  int ArmyCap() const;
  int Income() const;  // gold a turn from the mines, less the upkeep
  int FoodBalance() const;
  // Per region, steps through own land (and allied land too, when `allies`) to a hostile region.
  std::vector<int> StepsToFront(bool allies) const;

  Driver& driver_;
  GeneralScr& g_;
  int me_;
  int limit_;  // troops of a full army
  std::string error_;
  int hired_ = 0;
};

}  // namespace app
