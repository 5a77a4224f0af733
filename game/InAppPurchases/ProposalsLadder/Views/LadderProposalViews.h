#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game::InAppPurchases {

// One reward as a card and the rewards window show it.
struct LadderProposalItemData {
  std::string Icon;
  std::int32_t Count = 0;
};

// Fills "{0}", "{1}", ... of a format with the values; a place without a value stays as it is.
std::string FillLadderFormat(const std::string& format, const std::vector<std::string>& values);

// One reward row of a card: its icon and count, or a check mark once the proposal is collected.
class LadderProposalItemView final : public engine::Component {
 public:
  struct Parts {
    engine::Text* countText = nullptr;
    std::string counterTextFormat = "x{0}";
    engine::Image* iconImage = nullptr;
    engine::GameObject* checkmarkImage = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Init(const std::string& sprite, std::int32_t count, bool showCheckmark);

 private:
  Parts parts_;
};

// One proposal of the ladder: its rewards, its style and the pay button with the price, locked until the
// proposal before it is collected.
class LadderProposalView final : public engine::Component {
 public:
  struct Parts {
    engine::Transform* itemContainer = nullptr;
    engine::Image* proposalBackgroundImage = nullptr;
    engine::GameObject* fader = nullptr;
    engine::TweenAnimation* mainBodyAnimation = nullptr;
    engine::TweenAnimation* buttonAnimation = nullptr;
    std::string lockedButtonAnimation = "locked";
    engine::GameObject* collectedIcon = nullptr;
    engine::TweenAnimation* collectedIconAnimation = nullptr;
    engine::Button* getProposalButton = nullptr;
    engine::GameObject* getProposalButtonLockIcon = nullptr;
    engine::GameObject* adIcon = nullptr;
    engine::GameObject* coinsIcon = nullptr;
    engine::Image* getProposalButtonBg = nullptr;
    engine::CanvasGroup* getProposalButtonCanvasGroup = nullptr;
    engine::Text* getProposalButtonPriceText = nullptr;
    std::string iapPriceTextFormat = "{0}";
    std::string coinsPriceTextFormat = "{0}";
    std::string rewardedPriceTextFormat = "{0}/{1}";
    engine::TweenAnimation* glareAnimation = nullptr;
    float delayGlareAnimation = 2;
    float buttonIdleAnimationDuration = 0.2f;
    float buttonIdleAnimationCooldown = 0.2f;
    float buttonScaleOutAnimationDuration = 0.2f;
  };
  static constexpr float LockedButtonAlpha = 0.8f;

  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Init(const std::string& ladderProposalId, bool isProposalCollected, bool isProposalUnlocked,
            const std::vector<LadderProposalItemData>& items, const std::string& itemViewTemplate);
  // An empty background sprite keeps the template's.
  void SetupView(bool isProposalCollected, LadderProposalPriceType priceType, std::int32_t payment,
                 const std::string& price, const std::string& backgroundSprite, bool isProposalUnlocked,
                 float animationDelay);
  void UpdateRewardedAvailability(bool isRewardedAvailable);
  void Unlock();
  // The progress of a proposal paid with ads.
  void UpdateView(std::int32_t payment, std::int32_t price);
  void SetProposalCollected();
  void PlayButtonAnimation();
  // Completes the idle animation, so the button rests at its own scale.
  void StopButtonAnimation();
  void OnGetProposalButtonClicked();

  const std::string& LadderProposalId() const { return ladderProposalId_; }
  const std::vector<LadderProposalItemData>& Items() const { return items_; }
  bool IsProposalUnlocked() const { return unlocked_; }
  bool IsProposalCollected() const { return collected_; }
  engine::UiEvent<LadderProposalView&>& OnClicked() { return onClicked_; }

 protected:
  void OnDestroy() override;

 private:
  void SetPriceText(const std::string& text);
  void ShowButtonUnlocked(bool unlocked);
  void StartGlare();
  void StopGlare();

  Parts parts_;
  engine::TemplateStore* templates_ = nullptr;
  std::string ladderProposalId_;
  std::vector<LadderProposalItemData> items_;
  bool unlocked_ = false;
  bool collected_ = false;
  bool trackRewardedAds_ = false;
  engine::UiEvent<LadderProposalView&> onClicked_;
  engine::UiEvent<>::ListenerId clickListener_ = 0;
  engine::Sequence buttonIdleAnimation_;
  engine::Tween buttonScaleOutAnimation_;
  engine::Tween mainBodyDelay_;
  engine::Sequence glareRoutine_;
};

// The connector between two cards: locked until the proposal before it is collected.
class LadderProposalConnection final : public engine::Component {
 public:
  struct Parts {
    engine::Image* line = nullptr;
    engine::Image* background = nullptr;
    engine::Image* mainIcon = nullptr;
    std::string lockedLine;
    std::string unlockedLine;
    std::string lockedBg;
    std::string unlockedBg;
    std::string lockImage;
    std::string checkmarkImage;
    engine::TweenAnimation* mainBodyAnimation = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Init(const std::string& trackedLadderProposalId, bool isLocked, float animationDelay,
            std::shared_ptr<engine::SignalBus> signalBus);
  void UpdateView(bool isLocked);
  const std::string& TrackedLadderProposalId() const { return trackedLadderProposalId_; }
  bool IsLocked() const { return locked_; }

 protected:
  void OnDestroy() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription collected_;
  engine::Tween mainBodyDelay_;
  std::string trackedLadderProposalId_;
  bool locked_ = true;
};

// One reward row of the rewards window.
class LadderProposalRewardItemView final : public engine::Component {
 public:
  struct Parts {
    engine::Image* iconImage = nullptr;
    engine::Text* counter = nullptr;
    std::string counterTextFormat = "x{0}";
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Init(const std::string& icon, const std::string& count);

 private:
  Parts parts_;
};

// What a collected proposal granted: its rows scale in one after another, then the close control fades in.
class LadderProposalRewardsWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    std::string itemView = "UI/LadderProposalRewardItemView";
    engine::Transform* itemsParent = nullptr;
    engine::CanvasGroup* buttonCanvasGroup = nullptr;
    float buttonFadeInDelay = 0.2f;
    float buttonFadeInDuration = 0.2f;
    float itemsAnimationsDelay = 0.2f;
    float itemScaleInDuration = 0.2f;
    engine::Ease itemScaleInEase = engine::Ease::OutBack;
  };
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Init(const std::vector<LadderProposalItemData>& items);
  engine::UiEvent<>& OnClose() { return onClose_; }

 protected:
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  Parts parts_;
  engine::TemplateStore* templates_ = nullptr;
  engine::Sequence itemsSequence_;
  engine::Tween buttonFadeInTween_;
  engine::UiEvent<> onClose_;
};

// Twinkling stars: each fades to 0.3 and back over its own duration, drawn between the two bounds.
class StarsAnimation final : public engine::Component {
 public:
  static constexpr float DimmedAlpha = 0.3f;
  void SetStars(std::vector<engine::Image*> stars) { stars_ = std::move(stars); }
  void SetFadeDuration(float shortest, float longest) { fadeDuration_ = {shortest, longest}; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Image*> stars_;
  std::vector<float> fadeDuration_{0.8f, 1.6f};
  std::vector<engine::Sequence> tweens_;
};

// Shown while a store purchase of the ladder is in flight; its look is its template's.
class PurchaseProgressWindow final : public Corvath::Ui::Window {};

}  // namespace Game::InAppPurchases
