/*
 * Declares the views of the event's progress: the bar, the milestones along it, their factory, and
 * the points that fly from a claimed task. The bar owns the life of its milestones and creates
 * them through the factory, while each milestone works out its own state from the tracker and the
 * save. The component views expect SetParts and Inject before they are used. Parts are plain
 * pointers into the template's objects, and the code checks them for null, so a template may leave
 * some out.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventBadges.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventClaims.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventViewsSettings.h"

namespace Game {

// A fill image of the daily event's views fills from the left.
inline void FillFromTheLeft(engine::Image* bar) {
  // Accepts null, so callers can pass an optional part straight through.
  if (bar == nullptr) return;
  bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar->SetFillOrigin(0);
}

// One milestone on the bar: locked (its points shown), claimable (the claim button and the badge), claimed
// (the icon alone).
class DailyEventRewardView final : public engine::Component {
 public:
  // The objects of the milestone's template; the view does not own them.
  struct Parts {
    engine::Button* claimButton = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Transform* rewardContainer = nullptr;
    engine::GameObject* rewardBackground = nullptr;
    engine::Text* infoText = nullptr;
    engine::GameObject* infoTextContainer = nullptr;
    DailyEventRewardReminder* reminder = nullptr;
  };
  void SetParts(const Parts& parts);
  void Inject(std::shared_ptr<DailyEventViewsSettings> settings, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<DailyEventProgressTracker> tracker, std::shared_ptr<DailyEventSaveableComponent> saves,
              std::shared_ptr<DailyEventClaims> claims) {
    settings_ = std::move(settings);
    signalBus_ = std::move(signalBus);
    tracker_ = std::move(tracker);
    saves_ = std::move(saves);
    claims_ = std::move(claims);
  }

  // Fills in the template, shows the current state and starts listening for claimed points. Needs
  // Inject first, since it uses the signal bus, the tracker and the save without a check.
  void Init(const EventRewardsBlockInfo& milestone, engine::Vector3 iconScale);
  // Works the state out from the save and the tracker each time, so it can be called again at any
  // moment.
  void UpdateView();
  // The claim button.
  void ClaimReward();

  const EventRewardsBlockInfo& RewardsBlockInfo() const { return milestone_; }
  // True once the milestone's RewardIndex is in the save; that index is what tells milestones
  // apart.
  bool IsClaimed() const;
  // Says only that the threshold is reached, so it stays true for a milestone that has been
  // claimed.
  bool IsPassed() const;

 protected:
  void OnDestroy() override { claimed_.Reset(); }

 private:
  Parts parts_;
  // Kept because writing the first value into the label overwrites its "{0}"; a second Init would
  // find no placeholder there.
  std::optional<std::string> infoFormat_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  std::shared_ptr<DailyEventSaveableComponent> saves_;
  std::shared_ptr<DailyEventClaims> claims_;
  // A copy, so the view does not depend on the list that BuildMilestones parsed it from.
  EventRewardsBlockInfo milestone_;
  // Its handler captures this; OnDestroy resets it so that no later signal reaches a destroyed
  // view.
  engine::Subscription claimed_;
};

// Creates the milestones from the settings' template.
class DailyEventRewardViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<DailyEventViewsSettings>>;
  DailyEventRewardViewFactory(std::shared_ptr<engine::TemplateStore> templates,
                              std::shared_ptr<DailyEventViewsSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}
  // The returned view is in the scene but not yet filled in: the caller has to call Init. Throws
  // when the template lacks the component.
  DailyEventRewardView& Create(engine::Transform& parent) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
};

// The share of the event's points collected, and the milestones along it, each at its threshold.
class DailyEventProgressView final : public engine::Component {
 public:
  struct Parts {
    engine::Image* bar = nullptr;
    // The time a claim's fill takes; the first fill and rebuilds ignore it.
    float fillDuration = 0.5f;
    // Its width stands for the full progress, so it should match the bar's length for the
    // milestones to sit at their thresholds.
    engine::RectTransform* milestonesContainer = nullptr;
    // Added to the scale of 1 once per place along the bar, so the first milestone is not
    // enlarged.
    float additiveRewardsScale = 0;
    // Added to the scale of 1 for the last milestone, in place of the step above.
    float mainRewardAdditiveScale = 0;
  };
  void SetParts(const Parts& parts) {
    parts_ = parts;
    // The fill shows progress only with these settings, so they are applied as soon as the bar is
    // known.
    FillFromTheLeft(parts_.bar);
  }
  void Inject(std::shared_ptr<DailyEventProgressTracker> tracker, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<DailyEventRewardViewFactory> factory, std::shared_ptr<DailyEventLoader> loader,
              std::shared_ptr<DailyEventConfigs> configs,
              std::vector<std::shared_ptr<Corvath::Core::IRegistry<DailyEventProgressView>>> registry) {
    tracker_ = std::move(tracker);
    signalBus_ = std::move(signalBus);
    factory_ = std::move(factory);
    loader_ = std::move(loader);
    configs_ = std::move(configs);
    // The registry is optional: with an empty list the bar works but is not registered. If there
    // are several, only the first is used.
    if (!registry.empty()) registry_ = std::move(registry.front());
  }

  // Holds every milestone on the bar, locked and claimed ones too, so callers must filter with
  // IsPassed and IsClaimed. The pointers last only until the next rebuild and should not be kept.
  const std::vector<DailyEventRewardView*>& InteractableRewardViews() const { return milestones_; }
  float Fill() const { return parts_.bar != nullptr ? parts_.bar->FillAmount() : 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The fill at once, and the milestones anew for the current tasks' points.
  void Reset();
  // Replaces all milestones; pointers taken earlier from InteractableRewardViews are invalid
  // afterwards.
  void BuildMilestones();
  // Moves the fill to the tracker's current progress and leaves the milestones alone.
  void TweenFill();

  Parts parts_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DailyEventRewardViewFactory> factory_;
  std::shared_ptr<DailyEventLoader> loader_;
  std::shared_ptr<DailyEventConfigs> configs_;
  std::shared_ptr<Corvath::Core::IRegistry<DailyEventProgressView>> registry_;
  // In the order of the event's configuration; the objects live under milestonesContainer.
  std::vector<DailyEventRewardView*> milestones_;
  // At most one fill runs at a time: it is finished before a new claim and killed before a reset.
  engine::Tween fill_;
  std::vector<engine::Subscription> subscriptions_;
};

// One flying point: it grows in, then flies to its target while it shrinks away.
class DailyEventPointView final : public engine::Component {
 public:
  struct Parts {
    float animationDuration = 0.6f;
    engine::Ease movementEase = engine::Ease::InQuad;
    engine::Ease scalingEaseStart = engine::Ease::OutBack;
    engine::Ease scalingEaseEnd = engine::Ease::InQuad;
    // Bounds of the random growth time; a wider range spreads out the moments at which the points
    // set off.
    float scalingDurationStartMin = 0.1f;
    float scalingDurationStartMax = 0.3f;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  // Starts from zero size and calls back once fully grown; the callback is where the flight is
  // started.
  void Show(std::function<void()> callback);
  // The position is in the parent's space, not the world's.
  void MoveTo(engine::Vector3 localPosition, std::function<void()> callback);

 protected:
  void OnDestroy() override {
    // Both animate this object's transform, so neither may outlive it.
    tween_.Kill();
    sequence_.Kill();
  }

 private:
  Parts parts_;
  engine::Tween tween_;
  engine::Sequence sequence_;
};

// The points that fly from a claimed task's row to the bar's end.
class EventPointsClaimingAnimation final : public engine::Component {
 public:
  struct Parts {
    engine::Transform* targetPoint = nullptr;
    // Limits the objects created for one claim, however many points the task is worth.
    int maxPointsCount = 10;
    // The largest shift on x and on y, in world units; 0 starts all points from the same spot.
    float startPosDispersion = 0;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DailyEventViewsSettings> settings, std::shared_ptr<engine::TemplateStore> templates) {
    settings_ = std::move(settings);
    templates_ = std::move(templates);
  }

  // One point for less than one, else as many as the points up to the cap; `position` in world space.
  void PlayMoveToAnimation(float points, engine::Vector3 position);
  // Needs no instance, since it depends on its arguments alone.
  static int PointsCount(float points, int maxPointsCount);

 private:
  Parts parts_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
  std::shared_ptr<engine::TemplateStore> templates_;
};

}  // namespace Game
