/*
 * Ties a UI toggle to a sound, music or vibration switch. The base class handles the toggle, the
 * inversion and the signal, while a derived class reads, writes and names its setting. Awake finds
 * the toggle, Start shows the setting and begins to listen, and OnDestroy stops listening. The
 * service has to be injected before Start, because InitialState reads through it.
 */
#pragma once

#include <memory>

#include "engine/objects/Object.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/ISounds.h"
#include "framework/sound/IVibrations.h"
#include "framework/sound/SettingsChanged.h"

namespace Corvath::Sound {

// A settings-window switch for sound, music or vibrations. Inverted (the default), the toggle shows "on"
// while the feature is off. A change updates the setting and fires SettingsChanged.
class SettingsToggle : public engine::Component {
 public:
  // Read at Start and again on each change, so set it before Start; flipping it later would
  // reverse the meaning of what is already shown.
  bool inverted = true;

  // The feature's real value before inversion: true means it is on.
  virtual bool InitialState() const = 0;
  virtual SettingsType Type() const = 0;

 protected:
  // Gets the value with the inversion already undone, and runs before the signal is fired, so
  // subscribers find the setting updated.
  virtual void UpdateSettingsInternal(bool state) = 0;
  // The bus may stay unset: a change then updates the setting and fires nothing.
  void SetSignalBus(std::shared_ptr<engine::SignalBus> signals) { signals_ = std::move(signals); }

  void Awake() override { toggle_ = engine::MakeWeak(GetComponent<engine::Toggle>()); }
  void Start() override;
  void OnDestroy() override;

 private:
  void Changed(bool value);

  std::shared_ptr<engine::SignalBus> signals_;
  engine::WeakRef<engine::Toggle> toggle_;
  // Zero stands for no listener, so OnDestroy has nothing to remove if Start never added one.
  engine::UiEvent<bool>::ListenerId listener_ = 0;
};

class SoundSettingsToggle final : public SettingsToggle {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ISounds> sounds) {
    SetSignalBus(std::move(signals));
    sounds_ = std::move(sounds);
  }
  bool InitialState() const override { return sounds_->SoundsEnabled(); }
  SettingsType Type() const override { return SettingsType::Sound; }

 protected:
  void UpdateSettingsInternal(bool state) override { sounds_->SetSoundsEnabled(state); }

 private:
  std::shared_ptr<ISounds> sounds_;
};

class MusicSettingsToggle final : public SettingsToggle {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ISounds> sounds) {
    SetSignalBus(std::move(signals));
    sounds_ = std::move(sounds);
  }
  bool InitialState() const override { return sounds_->MusicEnabled(); }
  SettingsType Type() const override { return SettingsType::Music; }

 protected:
  void UpdateSettingsInternal(bool state) override { sounds_->SetMusicEnabled(state); }

 private:
  std::shared_ptr<ISounds> sounds_;
};

class VibroSettingsToggle final : public SettingsToggle {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IVibrations> vibrations) {
    SetSignalBus(std::move(signals));
    vibrations_ = std::move(vibrations);
  }
  bool InitialState() const override { return vibrations_->Enabled(); }
  SettingsType Type() const override { return SettingsType::Vibration; }

 protected:
  void UpdateSettingsInternal(bool state) override { vibrations_->SetEnabled(state); }

 private:
  std::shared_ptr<IVibrations> vibrations_;
};

}  // namespace Corvath::Sound
