/*
 * Shows the event's tasks as rows in a window and runs what a row's buttons start. The window
 * builds a row per task, rebuilds them when the tasks are prepared anew, and only reorders them
 * when progress or a claim changes. Each row draws its state from the task and its save record,
 * and refreshes on the same signals. The two ad buttons run as coroutines that can outlast the row
 * and even the event, so after the ad they look the task up again and touch the row only if it is
 * still there.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"

#include <algorithm>
#include <stdexcept>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/objects/World.h"
#include "engine/templates/JsonMath.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;

// Drops the fraction, so progress is never shown ahead of what was reached: 2.9 of 5 reads "2/5".
std::string WholeNumber(float value) { return std::to_string(static_cast<std::int64_t>(value)); }

std::string ProgressText(const DailyEventTask& task) {
  const DailyEventTaskSave* record = task.EventTaskSave();
  return WholeNumber(record != nullptr ? record->ProgressCount : 0) + "/" + WholeNumber(task.TaskConfig().MaxProgress);
}

void ShowObject(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void ShowButton(engine::Button* button, bool shown) {
  if (button != nullptr) button->GetGameObject().SetActive(shown);
}

// Shows the rewarded ad; whether it was watched.
engine::Task<bool> WatchRowAd(OptionalAdvertiser advertiser, std::string placement) {
  // The advertiser is optional; without one the ad counts as not watched and nothing is granted.
  Corvath::Ads::IAdvertiser* ads = advertiser.Get();
  if (ads == nullptr) co_return false;
  const Corvath::Ads::ShownAdResult shown = co_await ads->ShowRewardedAd(std::move(placement));
  // Any result other than Watched gives no reward.
  co_return shown.AdResult == AdResult::Watched;
}

// The ad's task when it ended: the tracker's task of the same id in the same event, or null (logged).
std::shared_ptr<DailyEventTask> TaskAfterAd(const DailyEventRowServices& services, const std::string& taskId,
                                            const std::string& eventId, const char* placement) {
  std::shared_ptr<DailyEventTask> task = services.LiveTask(taskId, eventId);
  if (!task) {
    engine::Log::Warning(std::string("Daily Tasks: the ") + placement + " ad ended after task " + taskId +
                         " left the event " + eventId + "; nothing changes");
  }
  return task;
}

engine::Task<void> GetNowAfterAd(DailyEventRowServices services, std::string taskId, std::string eventId,
                                 engine::WeakRef<DailyEventTaskView> row) {
  // The parameters are taken by value because they must survive the wait in the coroutine, while
  // the row that passed them may be destroyed.
  if (!co_await WatchRowAd(services.advertiser, DailyEventTaskView::PlacementGetNow)) co_return;
  std::shared_ptr<DailyEventTask> task = TaskAfterAd(services, taskId, eventId, DailyEventTaskView::PlacementGetNow);
  if (!task) co_return;
  // Has to come before either claim, since ClaimTask refuses a task that is not passed.
  task->Complete(true);
  // The row may be gone or show another task by now. If it still shows this one, the claim goes
  // through it, so that the points fly; otherwise the player is paid without the animation.
  if (row && row->EventTask() == task) {
    row->TryClaimReward(true);
  } else {
    services.claims->ClaimTask(*task, TaskClaimMethod::ClaimedWithRewardAd);
  }
}

engine::Task<void> GetNewAfterAd(DailyEventRowServices services, std::string taskId, std::string eventId,
                                 engine::WeakRef<engine::Button> getNewButton) {
  if (!co_await WatchRowAd(services.advertiser, DailyEventTaskView::PlacementGetNew)) co_return;
  std::shared_ptr<DailyEventTask> task = TaskAfterAd(services, taskId, eventId, DailyEventTaskView::PlacementGetNew);
  if (!task) co_return;
  // The save is marked as updated before the tracker is asked to act on the task.
  services.saves->SetTaskUpdated(task->TaskConfig().Id, true);
  services.tracker->UpdateTask(task);
  // The button is held weakly: a rebuild of the window may already have removed the row it
  // belonged to.
  if (getNewButton) getNewButton->GetGameObject().SetActive(false);
}

}  // namespace

std::shared_ptr<DailyEventTask> DailyEventRowServices::LiveTask(const std::string& taskId,
                                                                const std::string& eventId) const {
  // A task id alone is not enough: the event may have changed during the ad, and the new one may
  // use the same id.
  if (CurrentEventId() != eventId) return nullptr;
  for (const auto& task : tracker->DailyEventTasks()) {
    // Ids match whatever their case, and a task without a save record is passed over, so callers
    // may use the record of a task they get.
    if (engine::EqualsIgnoringCase(task->TaskConfig().Id, taskId) && task->EventTaskSave() != nullptr) return task;
  }
  return nullptr;
}

std::string DailyEventRowServices::CurrentEventId() const {
  const auto current = loader->CurrentEvent();
  return current ? current->EventId.value_or("") : std::string();
}

void DailyEventTaskView::Start() {
  auto& signals = *services_.signalBus;
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskProgressChanged>(
      [this](const DailyEventTaskProgressChanged& changed) { OnProgressChanged(changed.TaskId); }));
  // This signal is handled without looking at its task id, so every row refreshes on any claim;
  // the result is the same for rows that did not change.
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskRewardClaimed>([this] {
    const DailyEventTaskSave* record = Record();
    if (record == nullptr) return;
    ShowReward(record->IsRewardClaimed, task_->TaskConfig().Points);
    UpdateButtons(record->IsRewardClaimed, task_->IsPassed(), record->IsTaskUpdated);
    UpdateView(record->IsRewardClaimed, task_->IsPassed());
  }));
  // The ad signal exists only where the ads part declares it, so the row asks before subscribing.
  // Without it the ad buttons still get their state in UpdateButtons.
  if (signals.IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    subscriptions_.push_back(signals.Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { UpdateAdButtons(changed.IsAvailable); }));
  }
}

void DailyEventTaskView::OnDestroy() {
  subscriptions_.clear();
  // The sequence animates this row's transform and background and must not run on after them.
  replacement_.Kill();
}

void DailyEventTaskView::Init(std::shared_ptr<DailyEventTask> task, EventPointsClaimingAnimation* pointsAnimation) {
  task_ = std::move(task);
  // Held weakly, as the animation object is not the row's to keep alive.
  pointsAnimation_ = engine::MakeWeak(pointsAnimation);
  if (parts_.title != nullptr) parts_.title->SetText(task_->Description());
  ShowProgress();
  const DailyEventTaskSave* record = Record();
  if (record == nullptr) return;
  // Ordinary tasks, and replacements whose entrance was already played, go straight to their real
  // state.
  if (!record->IsTaskUpdated || record->IsTaskUpdatedNotified) {
    ApplyState();
    return;
  }
  // A replacement shown for the first time: it comes in as a fresh task, then turns into its real state.
  ShowReward(false, task_->TaskConfig().Points);
  UpdateButtons(false, false, false);
  UpdateView(false, false);
  // Stored before the animation ends, so a rebuild halfway through shows the row in its final
  // state and does not start the entrance again.
  services_.saves->SetTaskUpdatedNotified(task_->TaskConfig().Id, true);
  PlayTaskUpdatedAnimation();
}

void DailyEventTaskView::ApplyState() {
  // Reads the record afresh because this also runs in the middle of the entrance animation, when
  // the state may have moved on since Init.
  const DailyEventTaskSave* record = Record();
  if (record == nullptr) return;
  ShowReward(record->IsRewardClaimed, task_->TaskConfig().Points);
  UpdateButtons(record->IsRewardClaimed, task_->IsPassed(), record->IsTaskUpdated);
  UpdateView(record->IsRewardClaimed, task_->IsPassed());
}

void DailyEventTaskView::ShowProgress() {
  if (parts_.progressBar != nullptr) parts_.progressBar->SetFillAmount(task_->OverallProgressPercentage());
  if (parts_.progressText != nullptr) parts_.progressText->SetText(ProgressText(*task_));
}

void DailyEventTaskView::ShowReward(bool claimed, float amount) {
  // An amount of 0 means "leave the text as it is"; OnProgressChanged uses this to switch the
  // containers alone.
  if (amount > 0 && parts_.rewardAmountText != nullptr) parts_.rewardAmountText->SetText(WholeNumber(amount));
  ShowObject(parts_.rewardClaimedContainer, claimed);
  ShowObject(parts_.rewardContainer, !claimed);
}

void DailyEventTaskView::UpdateButtons(bool claimed, bool complete, bool replaced) {
  // At most one of the three buttons shows: claim for a complete, unclaimed task; get-now for an
  // unfinished replacement; get-new for an unfinished task that was not replaced. A claimed,
  // complete task shows none of them.
  ShowButton(parts_.claimButton, complete && !claimed);
  if (parts_.claimButton != nullptr) parts_.claimButton->SetInteractable(complete && !claimed);
  ShowButton(parts_.getNowButton, replaced && !complete);
  ShowButton(parts_.getNewButton, !complete && !replaced);
  // The ad buttons are hidden or shown above, but whether they can be pressed depends on an ad
  // being ready.
  UpdateAdButtons(services_.advertiser.IsRewardedAdReady());
}

void DailyEventTaskView::UpdateAdButtons(bool ready) {
  if (parts_.getNowButton != nullptr) parts_.getNowButton->SetInteractable(ready);
  if (parts_.getNewButton != nullptr) parts_.getNewButton->SetInteractable(ready);
}

void DailyEventTaskView::UpdateView(bool claimed, bool complete) {
  if (parts_.activeBackground != nullptr) parts_.activeBackground->GetGameObject().SetActive(!claimed);
  ShowObject(parts_.activeProgressBar, !claimed);
  if (parts_.collectedBackground != nullptr) parts_.collectedBackground->GetGameObject().SetActive(claimed);
  ShowObject(parts_.completedProgressBar, claimed);
  ShowObject(parts_.claimedButton, claimed);
  // The arguments are complete first, then claimed, the reverse of this method's own order.
  if (parts_.reminder != nullptr) parts_.reminder->UpdateView(complete, claimed);
  if (claimed && parts_.title != nullptr) parts_.title->SetColor(parts_.claimedTaskTextColor);
}

void DailyEventTaskView::OnProgressChanged(const std::string& taskId) {
  const DailyEventTaskSave* record = Record();
  // The signal goes to all rows, and only the one with the changed task reacts.
  if (record == nullptr || !engine::EqualsIgnoringCase(taskId, task_->TaskConfig().Id)) return;
  ShowProgress();
  ShowReward(record->IsRewardClaimed, 0);
  UpdateButtons(record->IsRewardClaimed, task_->IsPassed(), record->IsTaskUpdated);
  // Touched only on completion; before that the badge has no reason to come on.
  if (task_->IsPassed() && parts_.reminder != nullptr) parts_.reminder->UpdateView(true, record->IsRewardClaimed);
}

void DailyEventTaskView::PlayTaskUpdatedAnimation() {
  // Ends an entrance still running, so that two sequences do not scale the row at once.
  replacement_.Kill();
  engine::Transform& transform = GetTransform();
  const engine::WeakRef<DailyEventTaskView> self = engine::MakeWeak(this);
  replacement_ = engine::Tweens::NewSequence()
                     .Append(engine::TransformTweens::Scale(transform, 0.0f, parts_.viewScalingToMinDuration))
                     .AppendCallback([self] {
                       // The swap from the fresh look to the real state happens at zero scale,
                       // where the player cannot see it.
                       if (self) self->ApplyState();
                     })
                     .Append(engine::TransformTweens::Scale(transform, parts_.maxViewScale, parts_.viewScalingToMaxDuration))
                     .Append(engine::TransformTweens::Scale(transform, 1.0f, parts_.viewScalingToNormalDuration));
  if (engine::Image* background = parts_.activeBackground) {
    const engine::Color previous = background->GetColor();
    // The moment the row reaches its largest size: with 0.2 to shrink and 0.3 to grow, the tint
    // starts at 0.5.
    const float at = parts_.viewScalingToMinDuration + parts_.viewScalingToMaxDuration;
    replacement_.Insert(at, engine::UiTweens::ColorTo(*background, parts_.taskUpdatedColor, parts_.taskUpdatedAnimDuration));
    // The way back starts as the tint ends, so with a tint time of 0.25 it runs from 0.75 to 1.0
    // and restores the colour read before the sequence began.
    replacement_.Insert(at + parts_.taskUpdatedAnimDuration,
                        engine::UiTweens::ColorTo(*background, previous, parts_.taskUpdatedAnimDuration));
  }
  replacement_.SetTarget(*this);
}

void DailyEventTaskView::TryClaimReward(bool usedRewardedAd) {
  if (!task_) return;
  const TaskClaimMethod method =
      usedRewardedAd ? TaskClaimMethod::ClaimedWithRewardAd : TaskClaimMethod::ClaimedByTaskCompletingDailyTasksWindow;
  // The points fly only if the claim went through, so a second press on the button sends none.
  if (services_.claims->ClaimTask(*task_, method)) PlayPoints();
}

void DailyEventTaskView::PlayPoints() {
  if (!pointsAnimation_) return;
  // Starts at the reward itself when the template has it, else at the middle of the row's own
  // transform.
  const engine::Vector3 from =
      parts_.rewardContainer != nullptr ? parts_.rewardContainer->GetTransform().Position() : GetTransform().Position();
  pointsAnimation_->PlayMoveToAnimation(static_cast<float>(static_cast<std::int64_t>(task_->TaskConfig().Points)), from);
}

void DailyEventTaskView::TryGetNowReward() {
  if (!task_) return;
  // The task and event ids are noted now, before the ad, so that afterwards they can be compared
  // with what is current.
  GetNowAfterAd(services_, task_->TaskConfig().Id, services_.CurrentEventId(), engine::MakeWeak(this));
}

void DailyEventTaskView::GetNew() {
  if (!task_) return;
  // Only the button is passed on, since hiding it is all that this path does to the row.
  GetNewAfterAd(services_, task_->TaskConfig().Id, services_.CurrentEventId(), engine::MakeWeak(parts_.getNewButton));
}

DailyEventTaskView& DailyEventTaskViewFactory::Create(engine::Transform& parent) const {
  // The new row is empty until Init gives it a task.
  engine::GameObject& object = templates_->Instantiate(settings_->DailyEventTaskViewTemplate, &parent);
  auto* view = object.GetComponent<DailyEventTaskView>();
  if (view == nullptr) throw std::runtime_error(settings_->DailyEventTaskViewTemplate + " holds no DailyEventTaskView");
  return *view;
}

engine::Vector2 DailyEventTaskViewFactory::Size() const {
  // Reads the size from the template's data, so no row has to be created to measure it.
  const nlohmann::json& root = templates_->Load(settings_->DailyEventTaskViewTemplate);
  engine::Vector2 size{};
  // Both keys are checked first because reading a missing key from a const JSON object is not
  // allowed; without them the size is zero.
  if (root.contains("transform") && root["transform"].contains("sizeDelta")) {
    engine::from_json(root["transform"]["sizeDelta"], size);
  }
  return size;
}

void DailyEventWindow::Start() {
  // Shows tasks that are ready already; if there are none yet, the signals below bring them in.
  Build();
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventPrepared>([this] { Rebuild(); }));
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventTasksPrepared>([this] { Rebuild(); }));
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventTaskRewardClaimed>([this] { Reorder(); }));
  subscriptions_.push_back(signalBus_->Subscribe<DailyEventTaskProgressChanged>([this] { Reorder(); }));
}

void DailyEventWindow::Build() {
  const auto& tasks = tracker_->DailyEventTasks();
  // An empty list leaves the window without rows; a later prepared signal calls Rebuild.
  if (tasks.empty() || parts_.content == nullptr) return;
  // Scrolling is on only when the rows do not fit: with a limit of 4, four tasks leave it off and
  // five turn it on.
  if (parts_.scroll != nullptr) parts_.scroll->SetEnabled(static_cast<int>(tasks.size()) > parts_.maxTasksInViewVisible);
  const engine::Vector2 size = factory_->Size();
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    engine::GameObject& container =
        engine::RectTransform::CreateObject("TaskViewContainer_" + std::to_string(i), &parts_.content->GetTransform());
    // The container holds the row's full size while the row inside it shrinks and grows during the
    // entrance animation.
    engine::RectTransform::Of(container)->SetSizeDelta(size);
    container.GetTransform().SetLocalScale({1, 1, 1});
    DailyEventTaskView& row = factory_->Create(container.GetTransform());
    row.Init(tasks[i], parts_.pointsAnimation);
    rows_.push_back(&row);
  }
  Reorder();
}

void DailyEventWindow::Rebuild() {
  for (DailyEventTaskView* row : rows_) {
    // The row sits inside its container, so destroying the container removes both.
    if (engine::Transform* container = row->GetTransform().Parent()) engine::Destroy(container->GetGameObject());
  }
  // Cleared at once, because Build adds to this list and Reorder reads every pointer in it.
  rows_.clear();
  Build();
}

void DailyEventWindow::Reorder() {
  // Stable, so rows of equal rank keep the order they have now and do not jump on each progress
  // change.
  std::stable_sort(rows_.begin(), rows_.end(), [](const DailyEventTaskView* a, const DailyEventTaskView* b) {
    const auto rank = [](const DailyEventTaskView* row) {
      const DailyEventTaskSave* record = row->EventTask()->EventTaskSave();
      const bool claimed = record != nullptr && record->IsRewardClaimed;
      // Ready to claim first, in progress next, claimed last: rows A (claimed), B (in progress)
      // and C (passed) become C, B, A.
      return claimed ? 2 : (row->EventTask()->IsPassed() ? 0 : 1);
    };
    return rank(a) < rank(b);
  });
  // The containers being destroyed still sit among the children until the frame ends: go by the live ones.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Moving each container to the end in turn leaves the live ones in the order of rows_, with
    // any dying ones in front of them.
    if (engine::Transform* container = rows_[i]->GetTransform().Parent()) container->SetAsLastSibling();
  }
}

}  // namespace Game
