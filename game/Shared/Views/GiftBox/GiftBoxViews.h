#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/IGreenGiftBoxJigsawTutorial.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Views/GiftBox/GiftBoxAnimations.h"

namespace Game {

// One gift's picture with its count and title (the view a GiftViewsVariants entry names).
class GiftItemView final : public engine::Component {
 public:
  struct Parts {
    GiftType type = GiftType::ShapesHint;
    engine::Text* count = nullptr;
    engine::Text* title = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  GiftType Type() const { return parts_.type; }
  void SetCount(const std::string& count);
  void HideText();

 private:
  Parts parts_;
};

// One box in a window: it opens by itself or after a rewarded ad, shows its gifts and grants them. A box
// whose window goes before it granted its gifts is pending again; a declined box is gone. Its box animation
// and its gift animations (one for a single gift, one for two) move and open it.
class GiftBoxView final : public engine::Component {
 public:
  struct Parts {
    BaseGiftBoxAnimation* giftBoxAnimation = nullptr;
    GiftAnimation* singleGiftAnimation = nullptr;
    GiftAnimation* doubleGiftAnimation = nullptr;
    engine::CanvasGroup* viewFader = nullptr;
    engine::CanvasGroup* buttonsFader = nullptr;
    std::vector<engine::Button*> buttons;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
              std::vector<std::shared_ptr<IGreenGiftBoxJigsawTutorial>> jigsawTutorial) {
    signalBus_ = std::move(signalBus);
    levels_ = std::move(levels);
    jigsawTutorial_ = jigsawTutorial.empty() ? nullptr : jigsawTutorial.front();
  }

  void Initialize(const GiftBoxModel& box);
  const GiftBoxModel& Box() const { return box_; }
  bool Granted() const { return granted_; }
  engine::Sequence StartGiftAnimation();
  engine::Sequence StarRewardedGiftAnimation();
  engine::Sequence ShowGiftAndClaim();
  // Touched, started and its gifts shown; granting them is left to the window.
  engine::Sequence Present();
  void Claim(const std::string& buttonName);
  // Grants the gifts without the flying-gift animation; only the first call grants.
  void Grant();
  // Declined: the box is gone, its view stays while the jigsaw tutorial is due on the window.
  void Lose();
  void Show();
  void Hide();
  void HideButtons();
  engine::Tween ShowButtons();
  // Raised when the gifts shown after a watched ad are claimed.
  engine::UiEvent<>& RewardedClaim() { return rewardedClaim_; }

 protected:
  void OnDestroy() override;

 private:
  // The box animation's steps; empty sequences without one.
  engine::Sequence Touched();
  engine::Sequence Started();
  engine::Sequence Opened();
  engine::Sequence ShowGifts();
  // Takes the box off the pending list, once: it was granted or declined.
  void Settle();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IGreenGiftBoxJigsawTutorial> jigsawTutorial_;
  GiftBoxModel box_;
  GiftAnimation* giftAnimation_ = nullptr;
  bool initialized_ = false;
  bool granted_ = false;
  bool settled_ = false;
  engine::Sequence running_;
  engine::UiEvent<> rewardedClaim_;
};

// The rewarded-ad button of a box: "AD" and interactable while an ad is ready, "NO AD" otherwise.
class GetRewardForAd final : public engine::Component {
 public:
  struct Parts {
    engine::Button* button = nullptr;
    engine::Text* adsText = nullptr;
    std::string placement;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  // Without an advertiser no ad is ever ready.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
    signalBus_ = std::move(signalBus);
    advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  }
  engine::Task<void> TryGetRewardedGiftBox();
  engine::UiEvent<>& RewardAction() { return rewardAction_; }
  engine::UiEvent<>& SkipAdAction() { return skipAdAction_; }

 protected:
  void Start() override;

 private:
  void ShowAvailability(bool ready);
  bool Ready() const { return advertiser_ && advertiser_->IsRewardedAdReady(); }

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  engine::Subscription availability_;
  engine::UiEvent<> rewardAction_;
  engine::UiEvent<> skipAdAction_;
};

// A button that shows itself only a while after its object is enabled (each time).
class HiddenButton : public engine::Component {
 public:
  void Configure(engine::GameObject* button, float delay) {
    button_ = engine::MakeWeak(button);
    delay_ = delay;
  }

 protected:
  void OnEnable() override { ShowButtonAfterDelay(); }
  virtual void ShowButtonAfterDelay();
  // At once, dropping a delayed show still waiting.
  void ShowButton();

 private:
  engine::WeakRef<engine::GameObject> button_;
  float delay_ = 1;
  engine::Tween pending_;
};

// A plain window that explains the gift boxes.
class GiftBoxesInfoWindow final : public Corvath::Ui::Window {};

// Opens the gift box information; its attention mark shows until that window has been opened once (the
// stored preference "GiftBoxInfoWindowShown").
class GiftBoxInfoButton final : public engine::Component {
 public:
  static constexpr const char* ShownKey = "GiftBoxInfoWindowShown";
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> builder) { builder_ = std::move(builder); }
  void SetAttentionMark(engine::GameObject* mark) { mark_ = engine::MakeWeak(mark); }
  void OpenInfoWindow();

 protected:
  void Start() override;

 private:
  Corvath::Utils::StoredPreference<bool>& Shown();

  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  engine::WeakRef<engine::GameObject> mark_;
  std::optional<Corvath::Utils::StoredPreference<bool>> shown_;
};

}  // namespace Game
