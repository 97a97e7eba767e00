// Writing the whole game at the end of a turn, and reading the saved keys back when a campaign
// screen loads.
#include "core/save_keys.h"

#include <array>

#include "map/army_scr.h"

namespace save_keys {
namespace {

constexpr std::array kHeader{
    HeaderKey{"AdAllowed", &GeneralScr::AdIsAllowed},
    HeaderKey{"StopBake", &GeneralScr::Stop_Bake},
    HeaderKey{"StopMine", &GeneralScr::Stop_Mine},
    HeaderKey{"StopCamp", &GeneralScr::Stop_Camp},
};

constexpr std::array kPerCountry{
    CountryKey{"C_Gold", &GeneralScr::Countries_Gold},
    CountryKey{"C_Food", &GeneralScr::Countries_Food},
    CountryKey{"C_Recruits", &GeneralScr::Countries_Recruits},
    CountryKey{"C_Alive", &GeneralScr::Countries_Alive},
    CountryKey{"C_ArmyPass", &GeneralScr::Countries_ArmyPass},
    CountryKey{"C_Pact", &GeneralScr::Countries_NonAgressionPact},
};

constexpr std::array kPerPair{
    PairKey{"CD_Attitude", &CountryScr::C_Attitude},
    PairKey{"CD_Alliances", &CountryScr::C_Alliances},
    PairKey{"CD_Tradeing", &CountryScr::C_Tradeing},
    PairKey{"CD_Wars", &CountryScr::C_Wars},
};

constexpr std::array kPerRegion{
    RegionKey{"RegOwner", &RegionScr::Reg_Owner},
    RegionKey{"RegHasArmy", &RegionScr::Reg_HasArmy},
    RegionKey{"RegInnedArmyOwner", &RegionScr::InnedArmy_Owner},
    RegionKey{"RegTroops", &RegionScr::InnedArmy_Troops},
    RegionKey{"RegGarrison", &RegionScr::Reg_Garrison},
    RegionKey{"Reg1Build", &RegionScr::Reg_Build_1},
    RegionKey{"Reg2Build", &RegionScr::Reg_Build_2},
    RegionKey{"Reg3Build", &RegionScr::Reg_Build_3},
};

int32_t Read(const platform::SettingsStore& s, const std::string& key, int32_t) { return s.GetInt(key); }
std::string Read(const platform::SettingsStore& s, const std::string& key, const std::string&) {
  return s.GetString(key);
}

}  // namespace

std::span<const HeaderKey> Header() { return kHeader; }
std::span<const CountryKey> PerCountry() { return kPerCountry; }
std::span<const PairKey> PerPair() { return kPerPair; }
std::span<const RegionKey> PerRegion() { return kPerRegion; }

}  // namespace save_keys

using save_keys::Compose;

void GeneralScr::LoadSavedHeader() {
  for (const auto& key : save_keys::Header()) {
    std::visit([&](auto member) { this->*member = save_keys::Read(store(), key.name, this->*member); },
               key.field);
  }
}

void GeneralScr::LoadSavedCountries() {
  for (int32_t k = 0; k < CountryCount(); ++k) {
    for (const auto& key : save_keys::PerCountry()) {
      std::visit([&](auto table) { (this->*table)[k] = save_keys::Read(store(), Compose(key.name, k), (this->*table)[k]); },
                 key.table);
    }
  }
}

void CountryScr::LoadSavedPairs() {
  const platform::SettingsStore& s = MainScr->store();
  for (int32_t i = 0; i < C_Counts; ++i) {
    for (const auto& key : save_keys::PerPair()) {
      std::visit([&](auto table) { (this->*table)[i] = save_keys::Read(s, std::to_string(i) + key.name + std::to_string(CountryID), (this->*table)[i]); },
                 key.table);
    }
  }
}

void RegionScr::LoadSavedFields() {
  const platform::SettingsStore& s = MainScr->store();
  for (const auto& key : save_keys::PerRegion()) {
    std::visit([&](auto member) { this->*member = save_keys::Read(s, Compose(key.name, Reg_ID), this->*member); },
               key.field);
  }
}

void CountryScr::Data_Save() {
  save_keys::Writer w{*MainScr};
  for (int32_t i = 0; i < C_Counts; ++i) {
    for (const auto& key : save_keys::PerPair()) {
      std::visit([&](auto table) { w.Put(std::to_string(i) + key.name + std::to_string(CountryID), (this->*table)[i]); },
                 key.table);
    }
  }
}

void RegionScr::Data_Save() {
  if (ArmyScr* army = Army()) {
    InnedArmy_Owner = army->Arm_Owner;
    InnedArmy_Troops = army->Arm_Troops;
  }
  save_keys::Writer w{*MainScr};
  for (const auto& key : save_keys::PerRegion()) {
    std::visit([&](auto member) { w.Put(Compose(key.name, Reg_ID), this->*member); }, key.field);
  }
}

void GeneralScr::Data_Save() {
  platform::SettingsStore& s = store();
  save_error.clear();
  // One transaction: a process killed half-way keeps the previous turn whole.
  if (!s.Begin()) {
    save_error = s.LastError();
    return;
  }
  save_keys::Writer w{*this};
  if (s.HasKey("SaveAfterTurn") && s.GetString("SaveAfterTurn") != "YES") w.Put("SaveAfterTurn", std::string("YES"));
  CurrentingTurn += 1;
  w.Put("CurrentingTurn", CurrentingTurn);
  for (const auto& key : save_keys::Header()) {
    std::visit([&](auto member) { w.Put(key.name, this->*member); }, key.field);
  }
  for (int32_t k = 0; k < CountryCount(); ++k) {
    for (const auto& key : save_keys::PerCountry()) {
      std::visit([&](auto table) { w.Put(Compose(key.name, k), (this->*table)[k]); }, key.table);
    }
  }
  SaveEvents();
  for (int32_t r = 0; r < RegionCount(); ++r) {
    if (RegionScr* region = Region(r)) region->Data_Save();
  }
  for (int32_t k = 0; k < CountryCount(); ++k) {
    if (CountryScr* c = Country(k)) c->Data_Save();
  }
  if (!save_error.empty()) {
    s.Rollback();
  } else if (!s.Commit()) {
    save_error = s.LastError();
  }
  // A turn that could not be stored must not pass unnoticed: the next opening would resume from
  // the turn before.
  if (!save_error.empty()) screen->services().log->Line("the game could not be saved: " + save_error);
}
