#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/prefs/Preferences.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/debugpanel/DebugComponent.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game::Debug {

// Removes the debug panel that carries `component`, at once.
void CloseDebugPanelOf(const engine::Component& component);

// Jumps the current mode to a chosen level. The number is remembered under
// "debug_level" (2 on first use); a number typed below 1 is taken as 1, and
// text that is no whole number keeps the last one.
class ChooseLevelDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  static constexpr std::string_view PreferenceKey = "debug_level";
  static constexpr std::int32_t DefaultLevel = 2;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levelProvider,
              std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder);
  void SetControls(engine::InputField* field, engine::Text* currentLevelNumber);

  std::int32_t CurrentLevel() const { return currentLevel_; }
  void OnEndEdit(const std::string& text);
  // The level provider moves to the chosen level, the level flow is told, an
  // open level-completed window and the panel are removed.
  void MoveTo();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCurrentLevel();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
  engine::WeakRef<engine::InputField> field_;
  engine::WeakRef<engine::Text> currentLevelNumber_;
  std::optional<engine::UiEvent<const std::string&>::ListenerId> listening_;
  std::int32_t currentLevel_ = DefaultLevel;
};

// Ends the level being played: completed (with its level-end window), restarted
// or failed (the revive offer). Away from a level it logs and does nothing.
class LevelDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IGameStatusProvider> status) {
    signalBus_ = std::move(signalBus);
    status_ = std::move(status);
  }
  void Complete();
  void Restart();
  void Fail();

 private:
  template <class TSignal>
  void FireInLevel(const char* what);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IGameStatusProvider> status_;
};

// A completion button that never shows: it removes the object it sits on as
// soon as it is made.
class CompleteLevelButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void CompleteLevel();

 protected:
  void Awake() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game::Debug
