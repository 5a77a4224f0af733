/*
 * Drives the event's progress bar, its milestones and the points that fly towards it. The bar
 * rebuilds its milestones whenever the event or its tasks are prepared, and only tweens its fill
 * when a task's points are claimed; the milestones listen to that same signal and refresh
 * themselves. A milestone's claim goes through DailyEventClaims, which guards against a second
 * payout. The flying points are decoration: they change neither the save nor the progress.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

namespace Game {
namespace {

// "{0}" of the format replaced with the value.
std::string FormatMilestoneInfo(const std::string& format, std::int32_t value) {
  // Only the first "{0}" is replaced; a format without one is shown unchanged.
  std::string text = format;
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

float TasksPoints(const DailyEventProgressTracker& tracker) {
  // Counts all the event's tasks, claimed or not, so this is the total that the milestones' shares
  // are taken from.
  float points = 0;
  for (const auto& task : tracker.DailyEventTasks()) points += task->TaskConfig().Points;
  return points;
}

}  // namespace

void DailyEventRewardView::SetParts(const Parts& parts) { parts_ = parts; }

void DailyEventRewardView::Init(const EventRewardsBlockInfo& milestone, engine::Vector3 iconScale) {
  milestone_ = milestone;
  if (parts_.rewardContainer != nullptr) parts_.rewardContainer->SetLocalScale(iconScale);
  const RewardInfo* info = settings_ ? settings_->GetRewardInfoByType(milestone.RewardType) : nullptr;
  // A reward type without settings keeps the template's background and icon.
  if (info != nullptr) {
    if (parts_.rewardBackground != nullptr) parts_.rewardBackground->SetActive(info->EnableRewardBg);
    if (parts_.rewardIcon != nullptr) parts_.rewardIcon->SetSprite(info->Icon);
  }
  if (parts_.infoText != nullptr) {
    // The template's text is the format; it is read once, as the first milestone is set.
    if (!infoFormat_) infoFormat_ = parts_.infoText->GetText();
    parts_.infoText->SetText(FormatMilestoneInfo(*infoFormat_, milestone.PointsAmount));
  }
  // Shows the right state at once, since the subscription below only reacts to later claims.
  UpdateView();
  // Claimed task points can carry the progress over this milestone's threshold.
  claimed_ = signalBus_->Subscribe<DailyEventTaskRewardClaimed>([this] { UpdateView(); });
}

bool DailyEventRewardView::IsClaimed() const {
  // The save is searched on each call, so a claim shows without a flag to keep in step here.
  const auto& claimed = saves_->State().ClaimedRewardsIndexes;
  return std::find(claimed.begin(), claimed.end(), milestone_.RewardIndex) != claimed.end();
}

// Both sides are shares of the whole event: with a threshold of 0.5 the milestone opens at exactly
// half the progress.
bool DailyEventRewardView::IsPassed() const { return tracker_->EventProgress() >= milestone_.RewardReceivingProgress; }

void DailyEventRewardView::UpdateView() {
  // A locked milestone shows its points, a passed one does not; the button and the badge need it
  // passed and still unclaimed.
  const bool claimable = !IsClaimed() && IsPassed();
  if (parts_.claimButton != nullptr) {
    parts_.claimButton->SetInteractable(!IsClaimed());
    parts_.claimButton->GetGameObject().SetActive(claimable);
  }
  if (parts_.infoTextContainer != nullptr) parts_.infoTextContainer->SetActive(!IsPassed());
  if (parts_.reminder != nullptr) parts_.reminder->SetState(claimable);
}

void DailyEventRewardView::ClaimReward() {
  // Hidden by hand because this view does not subscribe to DailyEventRewardClaimed, so the claim
  // below would not refresh it.
  if (parts_.claimButton != nullptr) parts_.claimButton->GetGameObject().SetActive(false);
  if (parts_.reminder != nullptr) parts_.reminder->SetState(false);
  if (IsPassed()) claims_->ClaimMilestone(milestone_);
}

DailyEventRewardView& DailyEventRewardViewFactory::Create(engine::Transform& parent) const {
  engine::GameObject& object = templates_->Instantiate(settings_->DailyEventRewardViewTemplate, &parent);
  auto* view = object.GetComponent<DailyEventRewardView>();
  // A template without the component is a content error, and callers rely on getting a valid
  // reference.
  if (view == nullptr) throw std::runtime_error(settings_->DailyEventRewardViewTemplate + " holds no DailyEventRewardView");
  return *view;
}

void DailyEventProgressView::Awake() {
  // Makes the bar available to views outside the page, such as the home button's badge, which
  // reads its milestones.
  if (registry_) registry_->Registry(*this);
}

void DailyEventProgressView::Start() {
  Reset();
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventPrepared>([this] {
    // A fill tween still running would go on writing its old target over the value that Reset
    // sets.
    fill_.Kill();
    Reset();
  }));
  // A replaced task brings its own points: the fill and the milestones follow the new total.
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventTasksPrepared>([this] {
    fill_.Kill();
    Reset();
  }));
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventTaskRewardClaimed>([this] { TweenFill(); }));
}

void DailyEventProgressView::OnDestroy() {
  subscriptions_.clear();
  fill_.Kill();
}

void DailyEventProgressView::Reset() {
  // Set without a tween: this is a new starting state, not progress the player has just made.
  if (parts_.bar != nullptr) parts_.bar->SetFillAmount(tracker_->EventProgress());
  BuildMilestones();
}

void DailyEventProgressView::TweenFill() {
  // Finishes the previous fill first, so that two quick claims do not leave two tweens writing the
  // same bar.
  fill_.Complete();
  if (parts_.bar == nullptr) return;
  fill_ = engine::UiTweens::FillAmount(*parts_.bar, tracker_->EventProgress(), parts_.fillDuration);
}

void DailyEventProgressView::BuildMilestones() {
  // The list must be emptied together with the objects: it holds plain pointers, and other views
  // read it through InteractableRewardViews.
  for (DailyEventRewardView* view : milestones_) engine::Destroy(view->GetGameObject());
  milestones_.clear();
  const auto current = loader_->CurrentEvent();
  // Without a current event the bar is left with no milestones, the old ones being gone already.
  if (parts_.milestonesContainer == nullptr || !current || !current->EventId) return;
  const float points = TasksPoints(*tracker_);
  const float width = parts_.milestonesContainer->SizeDelta().x;
  std::vector<EventRewardsBlockInfo> milestones = configs_->ParseRewardsInEvent(*current->EventId);
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    EventRewardsBlockInfo& milestone = milestones[i];
    // The threshold in points, rounded down: 50 points in total and a share of 0.25 give 12.5,
    // shown as 12.
    milestone.PointsAmount = static_cast<std::int32_t>(points * milestone.RewardReceivingProgress);
    // The last milestone takes the main reward's scale, even when it is the only one. The others
    // grow by their place: with a step of 0.25 the first is drawn at 1, the second at 1.25 and the
    // third at 1.5.
    const float scale = i + 1 == milestones.size() ? parts_.mainRewardAdditiveScale
                                                   : parts_.additiveRewardsScale * static_cast<float>(i);
    DailyEventRewardView& view = factory_->Create(*parts_.milestonesContainer);
    view.Init(milestone, {1 + scale, 1 + scale, 1 + scale});
    if (auto* rect = engine::RectTransform::Of(view.GetGameObject())) {
      // The share is also the place along the container: 0.25 of a width of 400 puts the milestone
      // at 100.
      rect->SetAnchoredPosition({width * milestone.RewardReceivingProgress, 0});
    }
    milestones_.push_back(&view);
  }
}

void DailyEventPointView::Show(std::function<void()> callback) {
  engine::Transform& transform = GetTransform();
  transform.SetLocalScale({0, 0, 0});
  // Each point draws its own growth time, and since the flight starts when the growth ends, the
  // points set off one by one.
  const float duration = engine::Random::Effects().Range(parts_.scalingDurationStartMin, parts_.scalingDurationStartMax);
  tween_ = engine::TransformTweens::Scale(transform, 1.0f, duration)
               .SetEase(parts_.scalingEaseStart)
               .OnComplete(std::move(callback));
}

void DailyEventPointView::MoveTo(engine::Vector3 localPosition, std::function<void()> callback) {
  engine::Transform& transform = GetTransform();
  // Move and shrink share one duration, so the point reaches zero size as it arrives.
  sequence_ = engine::Tweens::NewSequence()
                  .Append(engine::TransformTweens::LocalMove(transform, localPosition, parts_.animationDuration)
                              .SetEase(parts_.movementEase))
                  .Join(engine::TransformTweens::Scale(transform, 0.0f, parts_.animationDuration)
                            .SetEase(parts_.scalingEaseEnd))
                  .OnComplete(std::move(callback));
}

int EventPointsClaimingAnimation::PointsCount(float points, int maxPointsCount) {
  // Less than one point still sends one, so a claim is never without a visible effect; 7.9 sends
  // 7, and 25 with a cap of 10 sends 10.
  if (points < 1) return 1;
  return std::min(static_cast<int>(points), maxPointsCount);
}

void EventPointsClaimingAnimation::PlayMoveToAnimation(float points, engine::Vector3 position) {
  if (!settings_ || !templates_) return;
  engine::Transform& self = GetTransform();
  // The flight is a local move under this transform, so the world target is converted once here.
  // Without a target the points fly to this object's own origin.
  const engine::Vector3 target =
      parts_.targetPoint != nullptr ? self.InverseTransformPoint(parts_.targetPoint->Position()) : engine::Vector3{};
  engine::Random& random = engine::Random::Effects();
  const float spread = parts_.startPosDispersion;
  for (int i = 0; i < PointsCount(points, parts_.maxPointsCount); ++i) {
    engine::GameObject& object = templates_->Instantiate(settings_->DailyEventPointView, &self);
    engine::Vector3 start = position;
    // Spread over a square around the start: with a dispersion of 2, x and y each shift by up to 2
    // either way.
    start.x += random.Range(-spread, spread);
    start.y += random.Range(-spread, spread);
    object.GetTransform().SetPosition(start);
    auto* point = object.GetComponent<DailyEventPointView>();
    if (point == nullptr) continue;
    // The callbacks run later, when the page and its points may be gone, so they hold the point
    // weakly and check it before use.
    const engine::WeakRef<DailyEventPointView> weak = engine::MakeWeak(point);
    point->Show([weak, target] {
      if (!weak) return;
      weak->MoveTo(target, [weak] {
        // The point removes itself at the end of its flight; nothing else keeps track of it.
        if (weak) engine::Destroy(weak->GetGameObject());
      });
    });
  }
}

}  // namespace Game
