#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"

namespace Game::InAppPurchases {

// The count-down of the ladder buttons: days, hours and minutes while a whole day is left, else hours,
// minutes and seconds, two digits each, in the format's places {0}, {1} and {2}.
std::string LadderButtonTimerText(int secondsLeft, const std::string& format);

// What the home and the in-level ladder buttons share: the button's parts, the count-down of the ladder's
// active time from the UTC clock, re-read when the application comes back, and the tap that asks for the
// ladder window.
class LadderButtonFace {
 public:
  struct Parts {
    engine::GameObject* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* timerText = nullptr;
    std::string timerTextFormat = "{0}:{1}:{2}";
  };
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IProposalsLaddersController> controller,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  const Parts& GetParts() const { return parts_; }
  engine::SignalBus& Signals() const { return *signals_; }

  // An empty icon keeps the template's, logged.
  void SetIcon(const std::string& icon);
  // The seconds left from the clock, when the ladder has an activation; true when that time is out.
  bool SetupTime();
  void Show();
  void Hide();
  bool IsShown() const;
  void OpenProposalsLadder();
  // One frame of the count-down.
  void Tick();
  float TimerValue() const { return timerValue_; }
  // Re-reads the clock on every return to the application; `onTimeOut` runs when the time has run out.
  void FollowApplicationPause(std::function<void()> onTimeOut);
  void StopFollowing();

 private:
  void ShowTimer();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IProposalsLaddersController> controller_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId pause_ = 0;
  float timerValue_ = 0;
};

// The home screen's ladder button: shown while the ladder runs, with its count-down; a tap asks for the
// ladder window.
class ProposalsLadderButton final : public engine::Component {
 public:
  using Parts = LadderButtonFace::Parts;
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IProposalsLaddersController> controller,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<InAppPurchasesSaver> saver, std::shared_ptr<ProposalsLaddersSettings> settings);
  void SetParts(Parts parts) { face_.SetParts(std::move(parts)); }

  void Setup(const std::string& icon);
  void ShowButton();
  void HideButton();
  void OpenProposalsLadder() { face_.OpenProposalsLadder(); }
  bool IsButtonShown() const { return face_.IsShown(); }
  float TimerValue() const { return face_.TimerValue(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override { face_.Tick(); }
  void OnDestroy() override;

 private:
  void SetupTime();

  LadderButtonFace face_;
  std::shared_ptr<IProposalsLaddersController> controller_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  std::shared_ptr<ProposalsLaddersSettings> settings_;
  std::vector<engine::Subscription> subscriptions_;
  bool started_ = false;
};

// The in-level ladder button, a window the level creator places in a free corner of the screen.
class ProposalsLadderButtonWindow final : public Corvath::Ui::Window {
 public:
  using Parts = LadderButtonFace::Parts;
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IProposalsLaddersController> controller,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
    face_.Inject(std::move(signals), std::move(controller), std::move(applicationEvents));
  }
  void SetParts(Parts parts) { face_.SetParts(std::move(parts)); }

  void Setup(const std::string& icon);
  // The button's centre on the canvas, origin at its centre.
  void UpdateButtonPos(engine::Vector2 position);
  void ShowButton() { face_.Show(); }
  void HideButton() { face_.Hide(); }
  void OpenProposalsLadder() { face_.OpenProposalsLadder(); }
  bool IsButtonShown() const { return face_.IsShown(); }
  engine::Vector2 ButtonPosition() const;
  float TimerValue() const { return face_.TimerValue(); }

 protected:
  void Start() override;
  void Update() override { face_.Tick(); }
  void OnDestroy() override;

 private:
  void SetupTime();

  LadderButtonFace face_;
};

}  // namespace Game::InAppPurchases
