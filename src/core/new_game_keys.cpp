/*
 * Lists every key with its value first, then writes the list between one Begin and one Commit,
 * giving up at the first key that fails.
 */
#include "core/new_game_keys.h"

#include <variant>

namespace {

struct Key {
  const char* name;
  std::variant<std::string, int32_t> value;
};

}  // namespace

bool WriteNewGameKeys(platform::SettingsStore& store, const NewGameKeys& keys, std::string& error) {
  // "SaveAfterTurn" at "NO" lets GeneralScr::Data_Default run the landing in campaign "V"; the
  // first end-of-turn save turns it to "YES".
  const Key writes[] = {
      {"ScenarioID", keys.ScenarioID}, {"ScenarioOffOn", keys.ScenarioOffOn},
      {"PlayerID", keys.PlayerID},     {"SaveAfterTurn", std::string("NO")},
      {"CurrentingTurn", 1},           {"AdAllowed", std::string("YES")},
      {"StopBake", std::string("NO")}, {"StopMine", std::string("NO")},
      {"StopCamp", std::string("NO")}, {"EvesCount", 0},
  };
  if (!store.Begin()) {
    error = store.LastError();
    return false;
  }
  for (const Key& key : writes) {
    const bool ok = std::visit(
        [&](const auto& v) {
          // The held type picks the setter: "PlayerID" goes through SetInt, "ScenarioID" through
          // SetString.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            return store.SetString(key.name, v);
          else
            return store.SetInt(key.name, v);
        },
        key.value);
    if (!ok) {
      // Taken before the rollback, so the reason is the failed write's own.
      error = store.LastError();
      store.Rollback();
      return false;
    }
  }
  if (!store.Commit()) {
    error = store.LastError();
    return false;
  }
  return true;
}
