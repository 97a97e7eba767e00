/*
 * Keeps the settings in an ordered map that lives only as long as the object; writes change it at
 * once, and a transaction is a full copy taken at its start, put back on rollback.
 */
#include <map>
#include <optional>

#include "platform/settings_store.h"

namespace platform {
namespace {

class MemoryStore final : public SettingsStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) != 0; }
  std::string GetString(std::string_view key) const override {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return "";
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : "";
  }
  int32_t GetInt(std::string_view key) const override {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return 0;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : 0;
  }
  bool SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
    return true;
  }
  bool SetInt(std::string_view key, int32_t value) override {
    // Replaces a string under the same key too: after SetString("a", "x") and SetInt("a", 5),
    // GetString gives "" and GetInt 5.
    values_[std::string(key)] = value;
    return true;
  }
  bool Remove(std::string_view key) override {
    values_.erase(std::string(key));
    return true;
  }
  bool Begin() override {
    // A second copy would overwrite the state the open transaction must return to.
    if (saved_) return false;
    saved_ = values_;
    return true;
  }
  bool Commit() override {
    if (!saved_) return false;
    saved_.reset();
    return true;
  }
  void Rollback() override {
    if (saved_) values_ = std::move(*saved_);
    // A moved-from optional still counts as set, so without this the next Begin would fail.
    saved_.reset();
  }
  void ForEach(const std::function<void(const std::string&, const StoreValue&)>& fn) const override {
    // `fn` must not remove the key it is handed: that would invalidate the loop's iterator.
    for (const auto& [k, v] : values_) fn(k, v);
  }
  std::string LastError() const override { return ""; }

 private:
  std::map<std::string, StoreValue> values_;
  std::optional<std::map<std::string, StoreValue>> saved_;
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace platform
