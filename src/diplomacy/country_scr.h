// The relations record of one country: its attitudes towards every country, its alliances, trade
// and wars, the per-turn marks of the computer-run diplomacy and the slots through which an offer
// is handed to it for a decision. Carried by the country's object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/ui.h"

struct GeneralScr;
struct RegionScr;
struct EventScr;

struct CountryScr : ui::Record<CountryScr>, platform::Dumpable, platform::IndexedRecord {
  GeneralScr* MainScr = nullptr;
  int32_t CountryID = 0;
  int32_t Player_ID = 0;
  int32_t C_Counts = 0;
  std::vector<int32_t> C_Attitude;
  std::vector<std::string> C_Alliances;
  std::vector<std::string> C_Tradeing;
  std::vector<std::string> C_Wars;
  // Per-turn marks of the computer-run diplomacy.
  std::vector<bool> C_Attitude_Changed;
  std::vector<bool> C_Alliance_Changed;
  std::vector<bool> C_Trade_Changed;
  std::vector<bool> C_WarPeace_Changed;
  std::vector<bool> C_Pact_Changed;
  std::vector<bool> C_Pass_Changed;
  std::vector<bool> C_Plea_Changed;
  // The offer being decided.
  int32_t D_Offer_A_Country = 0;
  int32_t D_Offer_P_Country = 0;
  std::string D_OfferType;
  ui::Ref<RegionScr> D_Offer_P_Region;
  ui::Ref<EventScr> D_Offer_P_Event;

  // Start-up and loading.
  void ManualStart();
  void Data_Load();
  void Data_Save();
  // A new game's historical start: an ally of the player grants army pass and pact.
  void Data_Default();
  // Reads this record's relation tables from a saved game.
  void LoadSavedPairs();
  // Decides the offer in the D_Offer_* slots (the caller writes them first).
  void D_OffersDecition();
  // The answer shown on the diplomacy panel: "Accepted" or "Rejected".
  void D_Offer_Accepted();
  void D_Offer_Rejected();
  // This computer-run country's review of its relations with every living country, once a turn.
  void TheNext_AliveDiplomacy();
  // Bounds every attitude to -100..100.
  void RecheckAttitudesForLimit();
  // Clears a dead country's relations both ways, then recounts the regions.
  void ActiveDeading();

  bool Allied(int32_t other) const { return At(C_Alliances, other) == "YES"; }
  bool Trading(int32_t other) const { return At(C_Tradeing, other) == "YES"; }
  bool AtWar(int32_t other) const { return At(C_Wars, other) == "YES"; }

  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  int32_t RecordIndex() const override { return CountryID; }

 private:
  static const std::string& At(const std::vector<std::string>& flags, int32_t i);
};
