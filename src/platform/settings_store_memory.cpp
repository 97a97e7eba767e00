#include <map>
#include <optional>
#include <vector>

#include "platform/settings_store.h"

namespace platform {
namespace {

class MemoryStore final : public SettingsStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  std::string GetString(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : "";
  }
  int32_t GetInt(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : 0;
  }
  bool SetString(std::string_view key, std::string_view value) override {
    Set(key, StoreValue(std::string(value)));
    return true;
  }
  bool SetInt(std::string_view key, int32_t value) override {
    Set(key, StoreValue(value));
    return true;
  }
  bool Remove(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    if (undo_) undo_->push_back({it->first, std::move(it->second)});
    values_.erase(it);
    return true;
  }
  bool Begin() override {
    if (undo_) return false;
    undo_.emplace();
    return true;
  }
  bool Commit() override {
    if (!undo_) return false;
    undo_.reset();
    return true;
  }
  void Rollback() override {
    if (!undo_) return;
    // Latest first, so that a key written twice gets back the value it had before the first.
    for (auto it = undo_->rbegin(); it != undo_->rend(); ++it) {
      if (it->second) {
        values_.insert_or_assign(it->first, std::move(*it->second));
      } else {
        values_.erase(it->first);
      }
    }
    undo_.reset();
  }
  void ForEach(const std::function<void(const std::string&, const StoreValue&)>& fn) const override {
    for (const auto& [k, v] : values_) fn(k, v);
  }
  std::string LastError() const override { return ""; }

 private:
  // A transaction keeps what it overwrote instead of a copy of the whole store: an end-of-turn
  // save writes every key, and most of them again as they were, which costs nothing here.
  void Set(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      if (it->second == value) return;
      if (undo_) undo_->push_back({it->first, it->second});
      it->second = std::move(value);
      return;
    }
    if (undo_) undo_->push_back({std::string(key), std::nullopt});
    values_.emplace(std::string(key), std::move(value));
  }

  std::map<std::string, StoreValue, std::less<>> values_;
  // Open transaction: each overwritten key with its earlier value (none: it was absent).
  std::optional<std::vector<std::pair<std::string, std::optional<StoreValue>>>> undo_;
};

}  // namespace

std::unique_ptr<SettingsStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace platform
