#pragma once

#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/GameSounds.h"

namespace Corvath::Sound {

// The tap sound (and the tap's haptic) of the facade, or `overrideSound` when one is set.
class TapSound : public engine::Component {
 public:
  void Inject(std::shared_ptr<GameSounds> sounds) { sounds_ = std::move(sounds); }
  void Tap() {
    if (sounds_) sounds_->Tap(overrideSound ? &*overrideSound : nullptr);
  }

  std::optional<Audio> overrideSound;

 private:
  std::shared_ptr<GameSounds> sounds_;
};

// Taps on every click of the button on its object, from its first frame.
class TapSoundButton final : public TapSound {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::WeakRef<engine::Button> button_;
  engine::UiEvent<>::ListenerId listener_ = 0;
};

// Taps on every change of the toggle on its object, whatever the value, from its first frame.
class TapSoundToggle final : public TapSound {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::WeakRef<engine::Toggle> toggle_;
  engine::UiEvent<bool>::ListenerId listener_ = 0;
};

// A button that plays haptic feedback on every click, subscribed when it wakes.
class TapVibrationButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<GameSounds> sounds) { sounds_ = std::move(sounds); }
  // The button clicked; its own object's when none is set before it wakes.
  engine::Button* targetButton = nullptr;

 protected:
  virtual void Vibrate() = 0;
  GameSounds* Sounds() const { return sounds_.get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<GameSounds> sounds_;
  engine::WeakRef<engine::Button> button_;
  engine::UiEvent<>::ListenerId listener_ = 0;
};

class PresetVibrationButton final : public TapVibrationButton {
 public:
  platform::HapticPreset vibrationType = platform::HapticPreset::Selection;

 protected:
  void Vibrate() override {
    if (Sounds() != nullptr) Sounds()->Haptic(vibrationType);
  }
};

class AdvancedVibrationButton final : public TapVibrationButton {
 public:
  platform::HapticClip hapticClip;

 protected:
  void Vibrate() override {
    if (Sounds() != nullptr) Sounds()->Haptic(hapticClip);
  }
};

class ConfigurableVibrationButton final : public TapVibrationButton {
 public:
  platform::HapticClip hapticClip;

 protected:
  void Vibrate() override {
    if (Sounds() != nullptr) Sounds()->Haptic(hapticClip);
  }
};

class ContinuousVibrationButton final : public TapVibrationButton {
 public:
  ContinuousVibration vibrationSetup;

 protected:
  void Vibrate() override {
    if (Sounds() != nullptr) Sounds()->Haptic(vibrationSetup);
  }
};

}  // namespace Corvath::Sound
