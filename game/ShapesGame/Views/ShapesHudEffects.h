#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/Progress/ProgressBars.h"

namespace Game::Shapes {

// A bar that fills by the width of its fill against the width of its body.
class SizeDeltaProgressBarView final : public ProgressBarView {
 public:
  void SetParts(engine::RectTransform* body, engine::RectTransform* fillTransform) {
    body_ = engine::MakeWeak(body);
    fillTransform_ = engine::MakeWeak(fillTransform);
  }
  void UpdateView(float normalized) override;

 private:
  engine::WeakRef<engine::RectTransform> body_;
  engine::WeakRef<engine::RectTransform> fillTransform_;
};

// A text that floats off by its offset and fades out, then removes itself.
class ScoreEffect : public engine::Component {
 public:
  struct Motion {
    float duration = 1;
    engine::AnimationCurve fadeAnimation;
    engine::AnimationCurve moveAnimation;
    engine::Vector2 moveVector;
  };
  void SetTexts(engine::Text* scoreText, engine::Text* shadowText) {
    scoreText_ = engine::MakeWeak(scoreText);
    shadowText_ = engine::MakeWeak(shadowText);
  }
  void SetMotion(Motion motion) { motion_ = std::move(motion); }
  void SetPosition(engine::Vector2 position);
  void SetText(const std::string& text);

 protected:
  void Start() override;
  void OnDestroy() override { sequence_.Kill(); }
  // Joins a fade of one more graphic to the texts' fade.
  void FadeAlso(engine::Graphic& graphic);

 private:
  engine::RectTransform* Rect() const;

  engine::WeakRef<engine::Text> scoreText_;
  engine::WeakRef<engine::Text> shadowText_;
  Motion motion_;
  engine::Sequence sequence_;
};

// The floating score with a coin.
class PrizeEffect final : public ScoreEffect {
 public:
  void SetCoin(engine::Image* coin) { coin_ = engine::MakeWeak(coin); }

 protected:
  void Start() override;

 private:
  engine::WeakRef<engine::Image> coin_;
};

// The medium-rectangle ad's backdrop, sized to the Local UI root's screen with a margin.
class MRecBackground final : public engine::Component {
 public:
  static constexpr float Margin = 1.15f;
  void SetBackground(engine::RectTransform* background) { background_ = engine::MakeWeak(background); }

 protected:
  void Start() override;

 private:
  engine::WeakRef<engine::RectTransform> background_;
};

// A cross that pops in when activated.
class TryCrossView final : public engine::Component {
 public:
  void SetActiveImage(engine::Image* image) { active_ = engine::MakeWeak(image); }
  void Activate();

 protected:
  void Start() override;
  void OnDestroy() override { pop_.Kill(); }

 private:
  engine::WeakRef<engine::Image> active_;
  engine::Tween pop_;
};

}  // namespace Game::Shapes
