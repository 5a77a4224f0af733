/*
 * Draws the bonus bar from its configuration, sweeps an arrow along it and turns the arrow's
 * position into a multiplier. `Initialize` stores the multipliers and the reward first, because
 * both the segments and the coin text read them. Drawing and lookup share the same spans, so the
 * segment seen under the arrow is the one `GetMultiplier` reports.
 */
#include "game/Shared/Views/Windows/RouletteAdditionalLevelRewardView.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/RichText.h"

namespace Game {

void RouletteBarSegment::UpdateView(int multiplier, engine::Color color, float width) {
  if (multiplierText_ != nullptr) multiplierText_->SetText("x" + std::to_string(multiplier));
  if (bg_ != nullptr) bg_->SetColor(color);
  if (auto* rect = engine::RectTransform::Of(GetGameObject())) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
}

// Areas 20, 30 and 50 on a bar 400 wide give spans 0 to 80, 80 to 200 and 200 to 400. Areas are
// not scaled to fill the bar: a sum below 100 leaves its right end uncovered.
void RouletteSpans::Build(const std::vector<float>& areas, float barWidth) {
  spans_.clear();
  float end = 0;
  for (const float area : areas) {
    const float width = barWidth * area / 100.0f;
    spans_.emplace_back(end, end + width);
    end += width;
  }
}

int RouletteSpans::MultiplierAt(float position, const std::vector<int>& multipliers) const {
  for (std::size_t i = 0; i < spans_.size() && i < multipliers.size(); ++i) {
    // Neighbours share an edge and the left one wins it: position 80 in the example above gives
    // the first multiplier.
    if (spans_[i].first <= position && position <= spans_[i].second) return multipliers[i];
  }
  return 1;
}

void RouletteAdditionalLevelRewardView::Initialize(const RouletteMultiplierConfig& config, int defaultReward) {
  multipliers_ = config.SectorsMultipliers;
  defaultReward_ = defaultReward;
  BuildSegments(config);
  StartArrow();
}

// A segment is made for each area; the lists of a remote record may differ in length, so a segment
// without its multiplier or colour shows x1 in white.
void RouletteAdditionalLevelRewardView::BuildSegments(const RouletteMultiplierConfig& config) {
  for (auto& segment : segments_) {
    if (segment) engine::Destroy(*segment.Get());
  }
  segments_.clear();
  const float barWidth = parts_.bar != nullptr ? parts_.bar->GetRect().width : 0.0f;
  // Built before the early return, since the lookup needs the spans even when no segment can be
  // drawn.
  spans_.Build(config.SectorsAreas, barWidth);
  if (parts_.bar == nullptr || templates_ == nullptr || parts_.barSegmentTemplate.empty()) return;
  for (std::size_t i = 0; i < spans_.Spans().size(); ++i) {
    engine::GameObject& object = templates_->Instantiate(parts_.barSegmentTemplate, parts_.bar);
    segments_.push_back(engine::MakeWeak(&object));
    const auto [start, end] = spans_.Spans()[i];
    if (auto* rect = engine::RectTransform::Of(object)) rect->SetAnchoredPosition({start, 0});
    auto* segment = object.GetComponent<RouletteBarSegment>();
    if (segment == nullptr) continue;
    const int multiplier = i < multipliers_.size() ? multipliers_[i] : 1;
    const std::optional<engine::Color> color =
        i < config.SectorsColors.size() ? engine::RichText::ParseColor(config.SectorsColors[i]) : std::nullopt;
    segment->UpdateView(multiplier, color.value_or(engine::Color::White()), end - start);
  }
}

void RouletteAdditionalLevelRewardView::StartArrow() {
  // Ends the previous sweep, so that a second `Initialize` does not leave two tweens moving one
  // arrow.
  arrowTween_.Kill();
  if (parts_.arrows == nullptr) return;
  engine::RectTransform& arrow = *parts_.arrows;
  arrow.SetAnchoredPosition({-parts_.maxPosition, arrow.AnchoredPosition().y});
  ShowCoins();
  // Being speed based, the move takes `arrowsMoveSpeed` as units per second, not as a duration.
  arrowTween_ = engine::UiTweens::AnchoredMoveX(arrow, parts_.maxPosition, parts_.arrowsMoveSpeed)
                    .SetSpeedBased()
                    .SetEase(parts_.movingEasing)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetTarget(*this)
                    .OnUpdate([self = engine::MakeWeak(this)] {
                      if (self) self->ShowCoins();
                    });
}

int RouletteAdditionalLevelRewardView::GetMultiplier() const {
  if (parts_.arrows == nullptr) return 1;
  // The arrow runs from -maxPosition to maxPosition, while spans start at 0. With maxPosition 200,
  // x = -150 becomes 50, inside a first span of 0 to 80. The two line up when the bar is twice
  // maxPosition wide.
  return spans_.MultiplierAt(parts_.arrows->AnchoredPosition().x + parts_.maxPosition, multipliers_);
}

void RouletteAdditionalLevelRewardView::ShowCoins() const {
  if (parts_.coinsText != nullptr) parts_.coinsText->SetText("+" + std::to_string(GetMultiplier() * defaultReward_));
}

}  // namespace Game
