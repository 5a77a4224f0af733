#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"
#include "game/Shared/Views/Progress/NumberTexts.h"
#include "game/Shared/Views/Progress/RankPanel.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"

namespace Game {

// The coins of a live-event reward: counted up while the panel fades in, then, after a pause, flown off.
// (The level's coins panel pays a level's reward; this one only shows an amount.)
class GoldCoinsPanel final : public engine::Component {
 public:
  struct Parts {
    TextNumberIncreaseAnimation* coinsText = nullptr;
    LevelScoreMovementAnimation* coinsMovementAnimation = nullptr;
    engine::CanvasGroup* levelScoreFader = nullptr;
    float delayBeforeCoinsAnim = 0.5f;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  // `callback` runs as the coins start to fly.
  engine::Sequence UpdateCoins(std::int32_t coins, std::function<void()> callback);

 private:
  Parts parts_;
};

// The base of the live events' reward windows: input is blocked while one is open.
class InGameEventRewardWindow : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  // Gives input and the level's buttons back, and closes.
  void CloseWindow();

 protected:
  void Start() override { signalBus_->Fire<BlockInput>(); }
  engine::SignalBus& Signals() const { return *signalBus_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

class GoldCoinsInGameEventRewardWindow final : public InGameEventRewardWindow {
 public:
  struct Parts {
    GoldCoinsPanel* coinsPanel = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // Counts the coins and closes as they fly off, giving input back (the level's buttons stay as they are).
  void Initialize(std::int32_t coins);

 private:
  Parts parts_;
};

// A gift box granted by a live event: it opens by itself; the close buttons grant its gifts and close.
class GiftInGameEventRewardWindow : public InGameEventRewardWindow {
 public:
  struct Parts {
    GiftBoxView* giftBoxView = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The box's view keeps a copy and takes it off the pending list.
  void Initialize(const GiftBoxModel& box);
  // Opens the box and shows its gifts; asked before the window started, once it starts.
  void ShowGift();
  void Claim();

 protected:
  void Start() override;

 private:
  Parts parts_;
  bool started_ = false;
  bool showOnStart_ = false;
};

class GreenGiftInGameEventRewardWindow final : public GiftInGameEventRewardWindow {};
class RedGiftInGameEventRewardWindow final : public GiftInGameEventRewardWindow {};

// Rank points: after a rank-up the points count up, the bar fills and the rank-up box opens (the close
// buttons grant it); otherwise the gained points count up, the bar moves on and the window closes.
class RankPointsInGameEventRewardWindow final : public InGameEventRewardWindow {
 public:
  static constexpr float RankUpPause = 1.5f;

  struct Parts {
    RankPanel* rankPanel = nullptr;
    GiftBoxView* rankGiftBoxView = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRankSystem> rankSystem) {
    InGameEventRewardWindow::Inject(std::move(signalBus));
    rankSystem_ = std::move(rankSystem);
  }

  void InitializeForRankUpdate(const RankUpdated& rankUpdated, const GiftBoxModel& box);
  void InitializeForProgress();
  void RankPointsTextAnimation(int current, int max);
  engine::Sequence StartRankUpdateAnimation();
  engine::Sequence UpdateOnlyLevelScore();
  void Claim();

 private:
  Parts parts_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::optional<RankUpdated> rankUpdated_;
};

// A booster granted by a live event: the gift view of its kind ("Settings/Shared" GiftViewsVariants) under
// `boosterParent`; a kind without a view closes the window at once.
class BoosterInGameEventRewardWindow final : public InGameEventRewardWindow {
 public:
  struct Parts {
    engine::Transform* boosterParent = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<GiftViewsVariants> views,
              engine::TemplateStore& templates) {
    InGameEventRewardWindow::Inject(std::move(signalBus));
    views_ = std::move(views);
    templates_ = &templates;
  }

  void Initialize(GiftType booster);
  engine::GameObject* BoosterView() const { return view_.Get(); }

 protected:
  // Without a view the window closes as soon as it started (its input block is then lifted again).
  void Start() override;

 private:
  Parts parts_;
  std::shared_ptr<GiftViewsVariants> views_;
  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<engine::GameObject> view_;
};

}  // namespace Game
