#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveFormatError.h"

namespace Corvath::Saves {

// The closed table of the concrete types a record member of declared type Base may hold. "$type" in a save
// names one of these; any other name makes the document corrupt, so a save never chooses what is created.
template <class Base>
class SaveTypeTable {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<void(const Base&, Json&)> write;
    std::function<std::unique_ptr<Base>(const Json&)> read;
    std::function<std::unique_ptr<Base>(const Base&)> clone;
  };

  static SaveTypeTable& Global() {
    static SaveTypeTable table;
    return table;
  }

  // `name` is the stored type name ("Game.Rewards.CoinReward, Game"). False when name or type is taken.
  template <class Derived>
    requires std::derived_from<Derived, Base> && std::copy_constructible<Derived>
  bool Add(std::string name) {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_) {
      if (entry.name == name || entry.type == typeid(Derived)) return false;
    }
    entries_.push_back(Entry{
        std::move(name), typeid(Derived),
        [](const Base& value, Json& json) { json.update(Json(static_cast<const Derived&>(value))); },
        [](const Json& json) -> std::unique_ptr<Base> { return std::make_unique<Derived>(json.get<Derived>()); },
        [](const Base& value) -> std::unique_ptr<Base> {
          return std::make_unique<Derived>(static_cast<const Derived&>(value));
        }});
    return true;
  }

  const Entry* FindByName(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }
  const Entry* FindByType(std::type_index type) const {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }

 private:
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
};

// A record member whose declared type is a base class: a deep-copying value (so a record copy never shares
// state with the service), written with "$type" first.
template <class Base>
class Polymorphic {
 public:
  Polymorphic() = default;
  template <class Derived>
    requires std::derived_from<Derived, Base>
  Polymorphic(Derived value) : value_(std::make_unique<Derived>(std::move(value))) {}  // NOLINT: a value
  Polymorphic(const Polymorphic& other) : value_(other.value_ ? Table::Require(*other.value_).clone(*other.value_) : nullptr) {}
  Polymorphic(Polymorphic&&) noexcept = default;
  Polymorphic& operator=(Polymorphic other) noexcept {
    value_ = std::move(other.value_);
    return *this;
  }

  explicit operator bool() const { return value_ != nullptr; }
  const Base* Get() const { return value_.get(); }
  Base* Get() { return value_.get(); }

  friend void to_json(Json& json, const Polymorphic& value) {
    if (!value.value_) {
      json = nullptr;
      return;
    }
    const auto& entry = Table::Require(*value.value_);
    json = Json::object();
    json["$type"] = entry.name;
    entry.write(*value.value_, json);
  }
  friend void from_json(const Json& json, Polymorphic& value) {
    const auto type = json.is_object() ? json.find("$type") : json.end();
    if (type == json.end() || !type->is_string()) throw SaveFormatError("a polymorphic value needs \"$type\"");
    const auto* entry = SaveTypeTable<Base>::Global().FindByName(type->template get_ref<const std::string&>());
    if (entry == nullptr) {
      throw SaveFormatError("\"$type\" is not a known " + engine::TypeName<Base>());
    }
    value.value_ = entry->read(json);
  }

 private:
  struct Table {
    static const typename SaveTypeTable<Base>::Entry& Require(const Base& value) {
      const auto* entry = SaveTypeTable<Base>::Global().FindByType(typeid(value));
      if (entry == nullptr) {
        throw std::logic_error(engine::DemangledName(typeid(value)) + " is not in the save type table of " +
                               engine::TypeName<Base>());
      }
      return *entry;
    }
  };

  std::unique_ptr<Base> value_;
};

}  // namespace Corvath::Saves
