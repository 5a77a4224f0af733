#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"

namespace Game {

// One coloured multiplier segment of the bonus bar.
class RouletteBarSegment final : public engine::Component {
 public:
  void SetParts(engine::Text* multiplierText, engine::Image* bg) {
    multiplierText_ = multiplierText;
    bg_ = bg;
  }
  // "x{multiplier}", the background colour and the width; the height stays.
  void UpdateView(int multiplier, engine::Color color, float width);

 private:
  engine::Text* multiplierText_ = nullptr;
  engine::Image* bg_ = nullptr;
};

// Where each segment of the bonus bar lies, in canvas units from the bar's left end.
class RouletteSpans {
 public:
  // Each area is a percentage of `barWidth`, left to right.
  void Build(const std::vector<float>& areas, float barWidth);
  // The multiplier of the first span holding `position` (its ends included), 1 when none does.
  int MultiplierAt(float position, const std::vector<int>& multipliers) const;
  const std::vector<std::pair<float, float>>& Spans() const { return spans_; }

 private:
  std::vector<std::pair<float, float>> spans_;
};

// The level-end bonus roulette: a bar of multiplier segments under an arrow that moves back and forth
// for ever; the multiplier under the arrow is the one a watched ad grants.
class RouletteAdditionalLevelRewardView final : public engine::Component {
 public:
  struct Parts {
    std::string barSegmentTemplate;
    engine::RectTransform* bar = nullptr;
    engine::RectTransform* arrows = nullptr;
    float maxPosition = 0;
    float arrowsMoveSpeed = 1;
    engine::Ease movingEasing = engine::Ease::Linear;
    engine::Text* coinsText = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }

  void Initialize(const RouletteMultiplierConfig& config, int defaultReward);
  int GetMultiplier() const;
  void PauseArrowsAnimation() const { arrowTween_.Pause(); }
  void ResumeArrowsAnimation() const { arrowTween_.Play(); }

 protected:
  void OnDestroy() override { arrowTween_.Kill(); }

 private:
  void BuildSegments(const RouletteMultiplierConfig& config);
  void StartArrow();
  void ShowCoins() const;

  Parts parts_;
  engine::TemplateStore* templates_ = nullptr;
  std::vector<engine::WeakRef<engine::GameObject>> segments_;
  RouletteSpans spans_;
  std::vector<int> multipliers_;
  int defaultReward_ = 0;
  engine::Tween arrowTween_;
};

}  // namespace Game
