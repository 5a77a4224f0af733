/*
 * Holds the record types that registration adds and finds them by save name or by C++ type. Each
 * method takes the same lock, but the returned pointers are used after it is released; that works
 * because entries are only appended to a deque, which leaves existing elements in place.
 */
#include "framework/saves/SaveComponentTable.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Corvath::Saves {

SaveComponentTable& SaveComponentTable::Global() {
  // Built on the first call, so registrations in other source files may run in any order during
  // static initialization.
  static SaveComponentTable table;
  return table;
}

bool SaveComponentTable::Insert(SaveComponentType entry) {
  std::lock_guard lock(mutex_);
  for (const auto& existing : entries_) {
    // Either match is a clash, which keeps both lookups unambiguous; the entry added first stays.
    if (existing.name == entry.name || existing.type == entry.type) {
      engine::Log::Error("Save record " + entry.typeName + " as \"" + entry.name + "\" clashes with " +
                         existing.typeName + " as \"" + existing.name + "\"; ignoring it");
      return false;
    }
  }
  entries_.push_back(std::move(entry));
  return true;
}

const SaveComponentType* SaveComponentTable::FindByName(std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const SaveComponentType* SaveComponentTable::FindByType(std::type_index type) const {
  std::lock_guard lock(mutex_);
  for (const auto& entry : entries_) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

std::vector<const SaveComponentType*> SaveComponentTable::Entries() const {
  std::lock_guard lock(mutex_);
  std::vector<const SaveComponentType*> sorted;
  for (const auto& entry : entries_) sorted.push_back(&entry);
  // Sorts pointers and leaves the entries alone, since moving them would break pointers already
  // handed out.
  std::ranges::sort(sorted, {}, &SaveComponentType::name);
  return sorted;
}

}  // namespace Corvath::Saves
