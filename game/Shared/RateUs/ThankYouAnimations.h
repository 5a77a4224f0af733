#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// Where a heart of the burst ends: the direction of its spawn point from the centre at the given
// distance; a spawn point on the centre keeps its heart there.
engine::Vector3 HeartEndPoint(engine::Vector3 spawnLocal, float maxDistanceFromCenter);
// The heart's tilt: half the time from the first range, otherwise from the second.
float HeartRotation(engine::Vector2 firstRange, engine::Vector2 secondRange, engine::Random& random);

// A burst of small hearts from its spawn points: each takes a random size, alpha and tilt, then flies out
// from the centre while it fades and goes.
class HeartsAnimation final : public engine::Component {
 public:
  struct Settings {
    float heartsAnimationDelay = 0;
    std::string heart;
    float maxDistanceFromCenter = 300;
    float movementAnimationDuration = 1;
    engine::Ease movementEase = engine::Ease::OutQuad;
    float minAlpha = 0.5f;
    float minScale = 0.5f;
    float maxScale = 1;
    engine::Vector2 minRotation{-40, -10};
    engine::Vector2 maxRotation{10, 40};
    float minMovementDelay = 0;
    float maxMovementDelay = 0.3f;
  };
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  void AddSpawnPoint(engine::Transform* point) { spawnPoints_.push_back(engine::MakeWeak(point)); }

  // Stops a burst under way and starts a new one after the delay (unscaled time).
  void PlayHeartsAnimation();
  // The same; the hearts of the burst join the returned list when it starts.
  const std::vector<engine::WeakRef<engine::GameObject>>& PlayHeartsAnimationAndGetItems();

 protected:
  void OnDisable() override;

 private:
  void Burst();
  void SpawnHeart(const engine::Transform& point);
  void Stop();

  engine::TemplateStore* templates_ = nullptr;
  Settings settings_;
  std::vector<engine::WeakRef<engine::Transform>> spawnPoints_;
  std::vector<engine::Tween> running_;
  std::vector<engine::WeakRef<engine::GameObject>> spawned_;
};

// The thank-you popup: a dimmed background, the text growing in and out beside a pulsing heart, the burst
// of hearts, then OnEnd. It plays each time its object is switched on.
class ThankYouPopupAnimation final : public engine::Component {
 public:
  struct Parts {
    engine::Graphic* bgImage = nullptr;
    engine::Graphic* text = nullptr;
    engine::Transform* heart = nullptr;
    HeartsAnimation* heartsAnimation = nullptr;
  };
  struct Timing {
    float bgMaxAlpha = 0.2f;
    float bgFadeDuration = 0.3f;
    float textScalingDuration = 0.3f;
    engine::Ease textScalingEase = engine::Ease::OutBack;
    float textIdleDuration = 1;
    float heartScalingDuration = 0.3f;
    engine::Ease heartScalingEase = engine::Ease::OutBack;
    float heartPunchScaleValue = 0.2f;
    float heartPunchScaleDuration = 0.4f;
    engine::Ease heartPunchScaleEase = engine::Ease::Linear;
    int heartPunchLoops = 2;
  };
  void SetParts(const Parts& parts, const Timing& timing) {
    parts_ = parts;
    timing_ = timing;
  }
  engine::UiEvent<>& OnEnd() { return onEnd_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  engine::Sequence TextPart();
  engine::Sequence HeartPart();

  Parts parts_;
  Timing timing_;
  bool textPositionKept_ = false;
  engine::Vector3 textPosition_{};
  engine::Sequence sequence_;
  engine::UiEvent<> onEnd_;
};

}  // namespace Game
