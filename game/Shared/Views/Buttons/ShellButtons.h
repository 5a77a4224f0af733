#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Reporting/BugReporter.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"
#include "game/Shared/Views/LeavingGuard.h"

namespace Game {

// A button that leaves its screen: the first tap starts the leaving path, further taps start nothing until
// the button is shown again (a doubled tap would switch the scene twice or open two windows).
class LeavingButton : public engine::Component {
 public:
  bool IsLeaving() const { return leaving_.IsLeaving(); }

 protected:
  void OnEnable() override { leaving_.Clear(); }
  bool StartLeaving() { return leaving_.Start(); }
  void EndLeaving() { leaving_.Clear(); }

 private:
  LeavingGuard leaving_;
};

// Darkens the screen, then goes home a second later.
class HomeButton final : public LeavingButton {
 public:
  static constexpr float kDelaySeconds = 1.0f;
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void GoHome();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// Darkens the screen, then a second later goes back to the mode last played (the sort mode unless it was
// the shapes mode).
class ContinueButton final : public LeavingButton {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels) {
    signalBus_ = std::move(signalBus);
    levels_ = std::move(levels);
  }
  void SwitchToLastMode();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
};

// Base of the in-level buttons: not interactable while the buttons are disabled, interactable again when
// they are enabled or a level starts.
class GameWindowButton : public LeavingButton {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus) {
    levels_ = std::move(levels);
    signalBus_ = std::move(signalBus);
  }
  void SetButton(engine::Button* button) { button_ = engine::MakeWeak(button); }
  // Hidden on tutorial levels, shown on the others.
  void TryHide();

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }
  engine::SignalBus& Signals() const { return *signalBus_; }
  const std::shared_ptr<engine::SignalBus>& SharedSignals() const { return signalBus_; }

 private:
  void SetInteractable(bool interactable);

  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::Button> button_;
  std::vector<engine::Subscription> subscriptions_;
};

// Pauses the level and opens its pause window, one frame after the tap so that a screenshot of the frame
// shows the level without the window.
class PauseButton final : public GameWindowButton {
 public:
  // The bug reporter, when the support reports are installed, takes the screenshot.
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<VelloricGames::Reporting::BugReporter>> reporters) {
    GameWindowButton::Inject(std::move(levels), std::move(signalBus));
    reporters_ = std::move(reporters);
  }
  void Pause();

 private:
  std::vector<std::shared_ptr<VelloricGames::Reporting::BugReporter>> reporters_;
};

// Switched off (not just made non-interactable) while the buttons are disabled.
class DisabledButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetButton(engine::Button* button) { button_ = engine::MakeWeak(button); }

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::Button> button_;
  std::vector<engine::Subscription> subscriptions_;
};

// A home page button that stays off from the start-up gate until the game-start tutorial hands the
// buttons back (or is not shown).
class GameStartTutorialButton final : public DisabledButton {};

// Resumes the paused level: input, the game and the level clock.
class ResumeGameButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime) {
    signalBus_ = std::move(signalBus);
    levelTime_ = std::move(levelTime);
  }
  void ResumeGame();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;
  engine::WeakRef<engine::Button> button_;
  engine::UiEvent<>::ListenerId listener_ = 0;
};

// One tap on any of its buttons switches all of them off, each time it is enabled again too.
class ButtonsBlockAfterClick final : public engine::Component {
 public:
  void AddButton(engine::Button* button) { buttons_.push_back(engine::MakeWeak(button)); }
  void ResetButtons();

 protected:
  void OnEnable() override;

 private:
  void Block();

  std::vector<engine::WeakRef<engine::Button>> buttons_;
};

}  // namespace Game
