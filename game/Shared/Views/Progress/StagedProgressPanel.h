#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shared/IChampionshipBar.h"
#include "game/Shared/IChampionshipInfoLoader.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Views/Progress/ProgressBars.h"
#include "game/Shared/Views/Progress/ProgressMath.h"

namespace Game {

// "Settings/Shared/StagedProgressBarSettings": the template of one level's icon on the staged bar.
struct StagedProgressBarSettings {
  std::string StagedLevelIconTemplate;
};
void from_json(const nlohmann::json& json, StagedProgressBarSettings& value);

// One level on the staged bar: its number, reached (a check mark) or the level just completed.
class StagedLevelIcon final : public engine::Component {
 public:
  struct Parts {
    engine::Image* bgImage = nullptr;
    engine::Image* checkMark = nullptr;
    engine::Image* frame = nullptr;
    engine::Text* levelNumberText = nullptr;
    engine::GameObject* currentLevelMark = nullptr;
    std::string reachedSprite;
    std::string defaultSprite;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  int LevelNumber() const { return levelNumber_; }
  void Initialize(int levelNumber);
  void DisableReachedView();
  void EnableReachedView();
  void EnableCurrentView();

 private:
  Parts parts_;
  int levelNumber_ = 0;
};

// The row of level icons under the staged bar.
class StagePointsBar final : public engine::Component {
 public:
  std::vector<engine::WeakRef<StagedLevelIcon>>& StagedLevelIcons() { return icons_; }
  // Removes the icons of an earlier stage.
  void Clear();

 private:
  std::vector<engine::WeakRef<StagedLevelIcon>> icons_;
};

// How far the staged progress moved towards the next stage goal: the stage's level icons and a bar.
class StagedProgressPanel final : public engine::Component {
 public:
  struct Parts {
    BaseProgressBar* progressBar = nullptr;
    StagePointsBar* pointsBar = nullptr;
    engine::CanvasGroup* progressBarFader = nullptr;
    engine::CanvasGroup* progressPanelFader = nullptr;
    float hideDelay = 0.5f;
    // The championship bar's loader: once the bar has arrived, the panel gives way to the championship's bar.
    IChampionshipInfoLoader* infoLoader = nullptr;
  };
  void SetParts(const Parts& parts);
  // `championshipBars`: the championship's answer whether its bar shows (none without the championship).
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<StagedProgressBarSettings> settings,
              engine::TemplateStore& templates, std::vector<std::shared_ptr<IChampionshipBar>> championshipBars = {}) {
    levels_ = std::move(levels);
    settings_ = std::move(settings);
    templates_ = &templates;
    championshipBar_ = championshipBars.empty() ? nullptr : championshipBars.front();
  }

  void InitializeAfterLevelCompleted(std::shared_ptr<IStagedProgressSystem> system);
  void InitializeAfterStageGoalReached(std::shared_ptr<IStagedProgressSystem> system);
  engine::Tween UpdateView();
  engine::Tween HideProgressBar();
  engine::Tween HideProgressPanel();
  engine::Tween ShowProgressPanel();

  const StagedProgressStage& Stage() const { return stage_; }
  engine::CanvasGroup* ProgressBarFader() const { return parts_.progressBarFader; }
  engine::CanvasGroup* ProgressPanelFader() const { return parts_.progressPanelFader; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize(int lastReachedGoal, int goal, int previousLevel);
  void OnTargetValueReached();
  void TryStartChampionshipBar();

  Parts parts_;
  engine::WeakRef<BaseProgressBar> bar_;
  engine::WeakRef<StagePointsBar> points_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<StagedProgressBarSettings> settings_;
  engine::TemplateStore* templates_ = nullptr;
  std::shared_ptr<IStagedProgressSystem> system_;
  std::shared_ptr<IChampionshipBar> championshipBar_;
  engine::Tween championshipBarDelay_;
  StagedProgressStage stage_;
  std::uint64_t reachedListener_ = 0;
};

}  // namespace Game
