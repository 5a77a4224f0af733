#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Ads/AdBreakTypes.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Ads/MrecCommands.h"

namespace Game::Ads {

// The close signals of the two breaks (no payload).
struct CloseAppOpenAdProposalWindow {};
struct CloseIdleAdWindow {};

struct RewardIcons {
  RewardType appOpenInterstitialRewardType = RewardType::Coins;
  std::string icon;
};

// Announces an ad break and its reward over the whole screen; its opening animation hands over to the
// break's ad, and either break's close signal plays it out.
class AdBreakWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Text* rewardText = nullptr;
    engine::Image* rewardIcon = nullptr;
    std::vector<RewardIcons> iconsList;
    engine::Transform* headerTransform = nullptr;
    engine::Transform* rewardContainerTransform = nullptr;
    engine::Transform* cupIconTransform = nullptr;
    float animationsDelay = 0.1f;
    float scaleSpeed = 0.2f;
    engine::Ease scaleInEase = engine::Ease::OutBack;
    engine::Ease scaleOutEase = engine::Ease::InBack;
  };
  void SetParts(Parts parts);
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
              std::shared_ptr<HideMRecCommand> hideMrec, std::shared_ptr<ShowMRecCommand> showMrec);

  void SetupWindow(int rewardAmount, RewardType rewardType);
  // Plays the opening animation, then calls back.
  void ActivateWindow(std::function<void()> callback) { PlayStartupAnimations(std::move(callback)); }
  void PlayStartupAnimations(std::function<void()> callback);
  void PlayClosingAnimations(std::function<void()> callback);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void BeforeClosing() override;

 private:
  void OnCloseSignal();
  void StopHandlers() { subscriptions_.clear(); }
  void StopSequence();
  engine::Sequence ScaleAll(float to, engine::Ease lastEase);

  Parts parts_;
  std::string rewardFormat_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<HideMRecCommand> hideMrec_;
  std::shared_ptr<ShowMRecCommand> showMrec_;
  bool isMrecVisible_ = false;
  engine::Sequence sequence_;
  std::vector<engine::Subscription> subscriptions_;
};

// The template types of the ad breaks and the ad backgrounds.
void RegisterAdTemplates(engine::ComponentRegistry& registry);

}  // namespace Game::Ads
