#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/DebugAction.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// True while a level (or a tutorial level) is being played: not at home, not at a level's end, not between
// two levels.
inline bool IsLevelPlayed(const IGameStatusProvider& statusProvider) {
  const std::shared_ptr<const GameStatus> status = statusProvider.CurrentStatus();
  return status && (status->State == GameState::LevelStarted || status->State == GameState::TutorialStarted);
}

// "Ctrl+Alt+C" for the key "c".
inline std::string HotKeyName(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "Ctrl+Alt+" + key;
}

// A development hot key (Ctrl + Alt + Key) that fires one level-flow signal while a level is played; at any
// other moment it logs and does nothing, so it never ends a level twice or starts one from the home screen.
template <class TSignal>
class LevelSignalHotKey : public VelloricGames::Input::KeyboardAction {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IGameStatusProvider> statusProvider) {
    signalBus_ = std::move(signalBus);
    statusProvider_ = std::move(statusProvider);
  }
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
  std::function<void()> Action() const override {
    return [signalBus = signalBus_, statusProvider = statusProvider_, name = HotKeyName(Key())] {
      if (!IsLevelPlayed(*statusProvider)) {
        const std::shared_ptr<const GameStatus> status = statusProvider->CurrentStatus();
        engine::Log::Info("[HotKeyDebug] " + name + " ignored: no level is being played (" +
                          engine::EnumToName(status ? status->State : GameState::Initial) + ")");
        return;
      }
      signalBus->Fire(TSignal{});
    };
  }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IGameStatusProvider> statusProvider_;
};

// The level's own fail path: the revive offer, whose window lets the player give up or go on.
class LevelFailAction final : public LevelSignalHotKey<OfferRevive> {
 public:
  std::string Key() const override { return "f"; }
};

// The debug completion: the level completes and its level-end window opens, as a skipped level does.
class LevelCompleteAction final : public LevelSignalHotKey<LevelCompletingDebug> {
 public:
  std::string Key() const override { return "c"; }
};

class LevelRestartAction final : public LevelSignalHotKey<LevelRestarting> {
 public:
  std::string Key() const override { return "r"; }
};

}  // namespace Game
