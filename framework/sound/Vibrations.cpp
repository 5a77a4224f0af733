/*
 * Puts a stored switch in front of the haptics: each Impact overload asks Enabled first and drops
 * the request when it is off.
 */
#include "framework/sound/Vibrations.h"

#include <stdexcept>

namespace Corvath::Sound {

// Throws std::logic_error while enabled_ is empty, so an Impact that comes too early throws as
// well instead of staying silent.
Utils::StoredPreference<bool>& Vibrations::Switch() const {
  if (!enabled_) throw std::logic_error("the vibrations switch is read before it is made");
  return *enabled_;
}

bool Vibrations::Enabled() const { return Switch().Value(); }

void Vibrations::SetEnabled(bool enabled) { Switch().SetValue(enabled); }

// A second call replaces the preference object, which invalidates references obtained from Switch.
void Vibrations::ApplySettings(bool enabled) { enabled_.emplace("vibrations", enabled); }

void Vibrations::Impact(platform::HapticPreset preset) {
  if (Enabled()) haptics_->PlayPreset(preset);
}

void Vibrations::Impact(float amplitude, float frequency) {
  if (Enabled()) haptics_->PlayEmphasis(amplitude, frequency);
}

void Vibrations::Impact(float amplitude, float frequency, float duration) {
  if (Enabled()) haptics_->PlayConstant(amplitude, frequency, duration);
}

void Vibrations::Impact(const platform::HapticClip& clip) {
  if (Enabled()) haptics_->PlayClip(clip);
}

}  // namespace Corvath::Sound
