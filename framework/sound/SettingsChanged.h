#pragma once

namespace Corvath::Sound {

enum class SettingsType { Sound = 0, Music = 1, Vibration = 2 };

// The player flipped a sound, music or vibration switch; `state` is the switch's new value.
struct SettingsChanged {
  SettingsType type = SettingsType::Sound;
  bool state = false;
};

}  // namespace Corvath::Sound
