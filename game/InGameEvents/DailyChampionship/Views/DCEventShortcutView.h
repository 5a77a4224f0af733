/*
 * Presents one championship event as a card with two count-downs, each a timer view that also
 * restarts on its own signal. SetParts hands over borrowed pointers into the layout, and Inject
 * supplies the shared services. UpdateView redraws after waiting for the network date, while
 * UpdateData redraws at once from what is known. A card that was never injected still takes a
 * title, picture and colour, but ignores taps.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCTimers.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewRules.h"
#include "game/InGameEvents/InGameEventViews.h"
#include "game/InGameEvents/TimerView.h"

namespace Game {

// The running event's time left; restarts whenever the event timer starts.
class DCEventTimerView final : public TimerView {
 public:
  void Inject(std::shared_ptr<DCEventTimer> timer, std::shared_ptr<engine::SignalBus> signalBus) {
    timer_ = std::move(timer);
    signalBus_ = std::move(signalBus);
  }

 protected:
  // Lends the timer to the base class without giving up ownership; null until Inject has run.
  const InGameEventTimer* Timer() const override { return timer_.get(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { started_.Reset(); }

 private:
  std::shared_ptr<DCEventTimer> timer_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  // The callback captures the raw this, so the subscription must end before the view does;
  // OnDisable and OnDestroy both reset it.
  engine::Subscription started_;
};

// The time left before the next event; restarts whenever the cooldown starts.
class CooldownTimerView final : public TimerView {
 public:
  void Inject(std::shared_ptr<DCCooldownTimer> timer, std::shared_ptr<engine::SignalBus> signalBus) {
    timer_ = std::move(timer);
    signalBus_ = std::move(signalBus);
  }

 protected:
  const InGameEventTimer* Timer() const override { return timer_.get(); }
  void Start() override;
  void OnDestroy() override { started_.Reset(); }

 private:
  std::shared_ptr<DCCooldownTimer> timer_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription started_;
};

// The championship's card on the events page: its title and picture, a count-down, "coming soon", the join
// button, and the player's place once joined. Tapping it opens the leaderboard (the started window before
// the player joined).
class DCEventShortcutView final : public InGameEventShortcutView {
 public:
  // Any pointer here may be null, and the card tests each before use, so a layout can leave pieces
  // out.
  struct Parts {
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* playerPlaceBg = nullptr;
    engine::GameObject* comingSoon = nullptr;
    DCEventTimerView* eventTimer = nullptr;
    CooldownTimerView* cooldownTimer = nullptr;
    engine::Button* mainButton = nullptr;
    engine::Button* joinButton = nullptr;
    engine::GameObject* playerPlace = nullptr;
    // Index 0 belongs to place 1. A null entry leaves its place without an icon and keeps the
    // later ones in position.
    std::vector<engine::GameObject*> placeIcons;
    engine::Text* placeText = nullptr;
    // Scaled on a tap of the main button; when null, the tap acts at once.
    engine::Transform* frame = nullptr;
  };
  // Shared by the frame's tween on opening and the join button's tween on joining.
  struct Animation {
    float scaleTo = 0.95f;
    float frameAnimDuration = 0.1f;
    engine::Ease frameAnimEase = engine::Ease::OutQuad;
    // An even number of Yoyo loops brings the target back to its starting scale; an odd number
    // would leave it at scaleTo.
    int frameAnimLoops = 2;
    engine::LoopType frameAnimLoopType = engine::LoopType::Yoyo;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetAnimation(const Animation& animation) { animation_ = animation; }
  void Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCLeaderboard> leaderboard,
              std::shared_ptr<IDCWindows> windows, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
              std::shared_ptr<engine::SignalBus> signalBus);

  // Keeps a single callback, so a second call replaces the first. It runs after the card fires the
  // leaderboard-opened signal.
  void AddInteractionListener(std::function<void()> callback) override { interaction_ = std::move(callback); }
  void UpdateData(const std::string& title, const std::string& icon, const engine::Color& colour) override;

  // The card's own refresh on the leaderboard, the start and a join; waits for the network date.
  void UpdateView();
  // Does nothing unless the running event has this card's id.
  void Open();
  void Join();
  // Reads the championship anew on each call; nothing is cached between calls.
  DCCardFacts Facts() const;

 protected:
  void Awake() override;
  void Start() override { UpdateView(); }
  void OnDestroy() override;

 private:
  void Refresh(Corvath::Saves::UtcTime now);
  void ApplyState(const DCCardState& state);
  void ShowPlace(int place);
  void OpenAfterAnimation();
  void JoinAfterAnimation();
  engine::Tween ScaleAnimation(engine::Transform& target) const;

  Parts parts_;
  Animation animation_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  std::shared_ptr<IDCWindows> windows_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  // Null until Inject, which turns UpdateView into a no-op on a card laid out alone.
  std::unique_ptr<NetworkDateWait> dateWait_;
  std::function<void()> interaction_;
  // The last title, icon and colour given to UpdateData, kept so that the card can be redrawn
  // after a join.
  std::string title_;
  std::string iconName_;
  engine::Color colour_ = engine::Color::White();
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
