/*
 * Restores option values from the preferences and applies changes. Init goes through UpdateWith,
 * so starting an option also runs its callback and writes its key.
 */
#include "framework/debugpanel/Options/DebugOptions.h"

#include <algorithm>

#include "engine/prefs/Preferences.h"

namespace Corvath::DebugPanel {

void RuntimeOption::Init() {
  auto& store = engine::Preferences::Current();
  UpdateWith(store.HasKey(Name()) ? store.GetFloat(Name(), Default) : Default);
}

void RuntimeOption::UpdateWith(float value) {
  // std::clamp needs low <= high; the inner max ensures that, so Min 2 with Max 1 gives 2.
  const float clamped = std::clamp(value, Min, std::max(Min, Max));
  Value = clamped;
  if (OnValueChanged) OnValueChanged(clamped);
  engine::Preferences::Current().SetFloat(Name(), Value);
}

void ToggleOption::Init() {
  auto& store = engine::Preferences::Current();
  // Only a stored 1 means on; a stored 2 reads as off and is written back as 0.
  UpdateWith(store.HasKey(Name()) ? store.GetInt(Name()) == 1 : Default);
}

void ToggleOption::UpdateWith(bool value) {
  Value = value;
  if (OnValueChanged) OnValueChanged(value);
  engine::Preferences::Current().SetInt(Name(), value ? 1 : 0);
}

}  // namespace Corvath::DebugPanel
