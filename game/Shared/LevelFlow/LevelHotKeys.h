#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Input/DebugAction.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// A development hot key (Ctrl + Alt + Key) that fires one level-flow signal.
template <class TSignal>
class LevelSignalHotKey : public VelloricGames::Input::KeyboardAction {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
  std::function<void()> Action() const override {
    return [signalBus = signalBus_] { signalBus->Fire(TSignal{}); };
  }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

class LevelFailAction final : public LevelSignalHotKey<LevelFailing> {
 public:
  std::string Key() const override { return "f"; }
};

class LevelCompleteAction final : public LevelSignalHotKey<LevelCompleting> {
 public:
  std::string Key() const override { return "c"; }
};

class LevelRestartAction final : public LevelSignalHotKey<LevelRestarting> {
 public:
  std::string Key() const override { return "r"; }
};

}  // namespace Game
