/*
 * Shows the levels of one stage as a row of icons with a bar that runs to the next goal. An
 * Initialize call fixes the stage, rebuilds the icons and puts the bar at the previous level;
 * UpdateView then animates it to the current one. The bar reports its arrival to the listener
 * added in Start, which updates the icons and, while a championship bar is active, fades the panel
 * out and starts its loader. The bar and the icons are held weakly, so ones already destroyed are
 * skipped.
 */
#include "game/Shared/Views/Progress/StagedProgressPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Game {

// nlohmann::json finds this function through the namespace of the struct, so the two must stay
// together. A missing key leaves the name empty, and Initialize then makes no icons.
void from_json(const nlohmann::json& json, StagedProgressBarSettings& value) {
  value.StagedLevelIconTemplate = json.value("StagedLevelIconTemplate", std::string());
}

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component != nullptr) component->GetGameObject().SetActive(active);
}

}  // namespace

void StagedLevelIcon::Initialize(int levelNumber) {
  levelNumber_ = levelNumber;
  if (parts_.levelNumberText != nullptr) parts_.levelNumberText->SetText(std::to_string(levelNumber));
  // A new icon starts as not reached; the panel turns the reached view on afterwards, so
  // Initialize has to come first.
  DisableReachedView();
}

void StagedLevelIcon::DisableReachedView() {
  if (parts_.bgImage != nullptr) parts_.bgImage->SetSprite(parts_.defaultSprite);
  SetActive(parts_.checkMark, false);
  SetActive(parts_.frame, false);
  SetActive(parts_.levelNumberText, true);
  if (parts_.currentLevelMark != nullptr) parts_.currentLevelMark->SetActive(false);
}

void StagedLevelIcon::EnableReachedView() {
  if (parts_.bgImage != nullptr) parts_.bgImage->SetSprite(parts_.reachedSprite);
  SetActive(parts_.checkMark, true);
  SetActive(parts_.levelNumberText, false);
  if (parts_.currentLevelMark != nullptr) parts_.currentLevelMark->SetActive(false);
}

void StagedLevelIcon::EnableCurrentView() {
  SetActive(parts_.frame, true);
  SetActive(parts_.bgImage, true);
  SetActive(parts_.checkMark, false);
  SetActive(parts_.levelNumberText, true);
  if (parts_.currentLevelMark != nullptr) parts_.currentLevelMark->SetActive(true);
}

void StagePointsBar::Clear() {
  for (auto& icon : icons_) {
    // An icon may already be gone, for example with its parent, so the weak reference is tested
    // first.
    if (icon) engine::Destroy(icon->GetGameObject());
  }
  icons_.clear();
}

void StagedProgressPanel::SetParts(const Parts& parts) {
  parts_ = parts;
  bar_ = engine::MakeWeak(parts.progressBar);
  points_ = engine::MakeWeak(parts.pointsBar);
}

void StagedProgressPanel::Start() {
  if (!bar_) return;
  auto self = engine::MakeWeak(this);
  reachedListener_ = bar_->OnTargetValueReached().AddListener([self] {
    if (self) self->OnTargetValueReached();
  });
}

void StagedProgressPanel::OnDestroy() {
  // The bar may outlive the panel or be gone before it, so the listener is taken off if the bar
  // still exists. Killing the delay then drops a loader start that is still waiting.
  if (bar_) bar_->OnTargetValueReached().RemoveListener(reachedListener_);
  championshipBarDelay_.Kill();
}

void StagedProgressPanel::InitializeAfterLevelCompleted(std::shared_ptr<IStagedProgressSystem> system) {
  system_ = std::move(system);
  // Reads system_, because the parameter was emptied by the move above.
  Initialize(system_->CurrentLastReachedGoal(), system_->CurrentGoal(), levels_->CurrentLevelNumber() - 1);
}

void StagedProgressPanel::InitializeAfterStageGoalReached(std::shared_ptr<IStagedProgressSystem> system) {
  system_ = std::move(system);
  // The goal has been reached, so the system's current pair already describes the next stage; the
  // finished one is the previous pair.
  Initialize(system_->PreviousLastReachedGoal(), system_->PreviousGoal(), levels_->CurrentLevelNumber() - 1);
}

void StagedProgressPanel::Initialize(int lastReachedGoal, int goal, int previousLevel) {
  // With goals 10 and 20 and current level 15, the icons run from 10 to 19, those up to 14 are
  // drawn as reached, and the bar goes from 0.4 to 0.5.
  stage_ = {lastReachedGoal, goal, previousLevel, levels_->CurrentLevelNumber()};
  if (points_) {
    points_->Clear();
    if (templates_ != nullptr && settings_ && !settings_->StagedLevelIconTemplate.empty()) {
      for (int level = stage_.FirstIconLevel(); level <= stage_.LastIconLevel(); ++level) {
        engine::GameObject& object =
            templates_->Instantiate(settings_->StagedLevelIconTemplate, &points_->GetTransform());
        auto* icon = object.GetComponent<StagedLevelIcon>();
        if (icon == nullptr) continue;
        icon->Initialize(level);
        if (stage_.IsReached(level)) icon->EnableReachedView();
        points_->StagedLevelIcons().push_back(engine::MakeWeak(icon));
      }
    }
  }
  if (bar_) bar_->Init(stage_.PreviousProgress());
}

engine::Tween StagedProgressPanel::UpdateView() {
  if (!bar_) return {};
  return bar_->UpdateView(stage_.PreviousProgress(), stage_.CurrentProgress());
}

void StagedProgressPanel::OnTargetValueReached() {
  if (points_ && levels_) {
    const int current = levels_->CurrentLevelNumber();
    for (auto& icon : points_->StagedLevelIcons()) {
      if (icon && icon->LevelNumber() + 1 == current) icon->EnableCurrentView();
    }
  }
  TryStartChampionshipBar();
}

// The panel fades out after its pause (in real time) and the championship's bar takes its place.
void StagedProgressPanel::TryStartChampionshipBar() {
  if (parts_.infoLoader == nullptr || !championshipBar_ || !championshipBar_->IsBarActive()) return;
  // A second arrival during the pause restarts the wait instead of adding another loader start.
  championshipBarDelay_.Kill();
  championshipBarDelay_ = engine::Tweens::DelayedCall(
      parts_.hideDelay,
      [self = engine::MakeWeak(this)] {
        if (!self) return;
        // With no fader there is no fade to wait for, so the loader starts at once.
        if (self->parts_.progressPanelFader == nullptr) {
          self->parts_.infoLoader->StartLoader();
          return;
        }
        self->HideProgressPanel().OnComplete([self] {
          if (self) self->parts_.infoLoader->StartLoader();
        });
      },
      true);
}

engine::Tween StagedProgressPanel::HideProgressBar() {
  if (parts_.progressBarFader == nullptr) return {};
  return Corvath::Ui::UiTweenExtensions::FadeOut(*parts_.progressBarFader, 0.3f);
}

engine::Tween StagedProgressPanel::HideProgressPanel() {
  if (parts_.progressPanelFader == nullptr) return {};
  return Corvath::Ui::UiTweenExtensions::FadeOut(*parts_.progressPanelFader, 0.3f);
}

engine::Tween StagedProgressPanel::ShowProgressPanel() {
  if (parts_.progressPanelFader == nullptr) return {};
  return Corvath::Ui::UiTweenExtensions::FadeIn(*parts_.progressPanelFader, 0.3f);
}

}  // namespace Game
