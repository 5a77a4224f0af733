#include "engine/prefs/Preferences.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
PreferencesStore* current = nullptr;
}

PreferencesStore& Preferences::Current() {
  if (current == nullptr) throw std::logic_error("no preferences store is set up");
  return *current;
}

Preferences::Scope::Scope(PreferencesStore& store) : previous_(std::exchange(current, &store)) {}
Preferences::Scope::~Scope() { current = previous_; }

}  // namespace engine
