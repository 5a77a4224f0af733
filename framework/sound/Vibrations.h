/*
 * Plays haptics through the platform's IHaptics while the player's stored switch is on.
 * ApplySettings has to come first, because the other public methods, SetEnabled included, go
 * through that switch.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "framework/sound/IVibrations.h"

namespace Corvath::Sound {

class Vibrations final : public IVibrations {
 public:
  using Inject = engine::Constructor<std::shared_ptr<platform::IHaptics>>;
  explicit Vibrations(std::shared_ptr<platform::IHaptics> haptics) : haptics_(std::move(haptics)) {}

  // Fail until ApplySettings has made the switch.
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  void Impact(platform::HapticPreset preset) override;
  void Impact(float amplitude, float frequency) override;
  void Impact(float amplitude, float frequency, float duration) override;
  void Impact(const platform::HapticClip& clip) override;
  void ApplySettings(bool enabled) override;

 private:
  Utils::StoredPreference<bool>& Switch() const;

  std::shared_ptr<platform::IHaptics> haptics_;
  // Empty until ApplySettings. It is mutable because Switch is const yet returns a reference that
  // SetEnabled writes through.
  mutable std::optional<Utils::StoredPreference<bool>> enabled_;
};

}  // namespace Corvath::Sound
