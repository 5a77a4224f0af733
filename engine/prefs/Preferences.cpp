#include "engine/prefs/Preferences.h"

#include <stdexcept>

namespace engine {
namespace {
PreferencesStore* current = nullptr;
}

PreferencesStore& Preferences::Current() {
  if (current == nullptr) throw std::logic_error("no preferences store is set up");
  return *current;
}

Preferences::Scope::Scope(PreferencesStore& store) : scope_(current, store) {}

}  // namespace engine
