/*
 * Drives two tween effects: a burst of hearts cloned from a template, and a popup sequence of
 * background, text and one pulsing heart. The popup's sequence starts the burst by callback when
 * the first background fade is over; from then on the burst runs on its own tweens. Each component
 * keeps handles to what it plays, so switching it off can kill tweens still running. Callbacks
 * hold weak references and check them, since their object may be gone by the time they run.
 */
#include "game/Shared/RateUs/ThankYouAnimations.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

engine::Vector3 HeartEndPoint(engine::Vector3 spawnLocal, float maxDistanceFromCenter) {
  // A vector this short gives no usable direction, so it is caught before being normalized.
  constexpr float kCentre = 0.00001f;
  if (spawnLocal.Magnitude() <= kCentre) return {};
  // A point at {3, 4, 0} has length 5, so with a distance of 300 its heart ends at {180, 240, 0}.
  return spawnLocal.Normalized() * maxDistanceFromCenter;
}

float HeartRotation(engine::Vector2 firstRange, engine::Vector2 secondRange, engine::Random& random) {
  // With the default ranges the tilt falls in -40 to -10 or 10 to 40 degrees, so hearts lean
  // clearly to one side or the other.
  const engine::Vector2 range = random.Value() < 0.5f ? firstRange : secondRange;
  return random.Range(range.x, range.y);
}

void HeartsAnimation::PlayHeartsAnimation() {
  Stop();
  running_.push_back(engine::Tweens::DelayedCall(
      settings_.heartsAnimationDelay,
      [self = engine::MakeWeak(this)] {
        if (self) self->Burst();
      },
      true));
}

// The list is the member itself, not a copy: it also holds hearts of earlier bursts, its entries
// turn empty as hearts are destroyed, and OnDisable clears it.
const std::vector<engine::WeakRef<engine::GameObject>>& HeartsAnimation::PlayHeartsAnimationAndGetItems() {
  PlayHeartsAnimation();
  return spawned_;
}

void HeartsAnimation::OnDisable() {
  // Tweens go first, so no flight is left driving a heart that is about to be destroyed.
  Stop();
  for (const auto& heart : spawned_) {
    // A heart whose flight has completed was already destroyed there, which leaves its weak
    // reference empty.
    if (!heart) continue;
    // Out of sight now; the engine frees it at the frame's end.
    heart->SetActive(false);
    engine::Destroy(*heart.Get());
  }
  spawned_.clear();
}

void HeartsAnimation::Stop() {
  for (const engine::Tween& tween : running_) tween.Kill();
  running_.clear();
}

void HeartsAnimation::Burst() {
  if (templates_ == nullptr || settings_.heart.empty()) return;
  for (const auto& point : spawnPoints_) {
    if (point) SpawnHeart(*point.Get());
  }
}

void HeartsAnimation::SpawnHeart(const engine::Transform& point) {
  engine::Random& random = engine::Random::Shared();
  engine::GameObject& heart = templates_->Instantiate(settings_.heart, &GetTransform());
  spawned_.push_back(engine::MakeWeak(&heart));
  engine::Transform& transform = heart.GetTransform();
  transform.SetPosition(point.Position());
  const float scale = random.Range(settings_.minScale, settings_.maxScale);
  transform.SetLocalScale({scale, scale, scale});
  transform.SetLocalEulerAngles({0, 0, HeartRotation(settings_.minRotation, settings_.maxRotation, random)});
  engine::Graphic* graphic = heart.GetComponent<engine::Graphic>();
  if (graphic != nullptr) graphic->SetAlpha(random.Range(settings_.minAlpha, 1.0f));

  engine::Sequence flight = engine::Tweens::NewSequence().SetTarget(heart).SetUpdate(true);
  flight.AppendInterval(random.Range(settings_.minMovementDelay, settings_.maxMovementDelay));
  // The end is computed from the point's local position but used in the heart's local space, so
  // the direction only matches when spawn points share the heart's parent, this component's
  // transform.
  flight.Append(engine::TransformTweens::LocalMove(
                    transform, HeartEndPoint(point.LocalPosition(), settings_.maxDistanceFromCenter),
                    settings_.movementAnimationDuration)
                    .SetEase(settings_.movementEase));
  // Joined to the move with the same duration, so the heart turns fully transparent as it arrives.
  if (graphic != nullptr) flight.Join(engine::UiTweens::Fade(*graphic, 0, settings_.movementAnimationDuration));
  flight.OnComplete([weak = engine::MakeWeak(&heart)] {
    if (weak) engine::Destroy(*weak.Get());
  });
  running_.push_back(flight);
}

// With the default timing and all parts set, the background fades in until 0.3 s, the text takes
// 0.3 + 1 + 0.3 = 1.6 s, the background fades out from 1.9 s, and onEnd_ fires at 2.2 s.
void ThankYouPopupAnimation::OnEnable() {
  Reset();
  sequence_ = engine::Tweens::NewSequence().SetTarget(GetGameObject());
  if (parts_.bgImage != nullptr) {
    sequence_.Append(engine::UiTweens::Fade(*parts_.bgImage, timing_.bgMaxAlpha, timing_.bgFadeDuration));
  } else {
    // Takes the place of the fade, so the text still starts at the time the hearts callback is
    // inserted at.
    sequence_.AppendInterval(timing_.bgFadeDuration);
  }
  sequence_.Append(TextPart());
  sequence_.Join(HeartPart());
  sequence_.InsertCallback(timing_.bgFadeDuration, [self = engine::MakeWeak(this)] {
    if (self && self->parts_.heartsAnimation != nullptr) self->parts_.heartsAnimation->PlayHeartsAnimation();
  });
  if (parts_.bgImage != nullptr) sequence_.Append(engine::UiTweens::Fade(*parts_.bgImage, 0, timing_.bgFadeDuration));
  sequence_.OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->onEnd_.Invoke();
  });
}

void ThankYouPopupAnimation::OnDisable() {
  if (parts_.heart != nullptr) engine::Tweens::KillByTarget(*parts_.heart);
  sequence_.Kill();
  Reset();
}

void ThankYouPopupAnimation::Reset() {
  if (parts_.bgImage != nullptr) parts_.bgImage->SetAlpha(0);
  if (parts_.text != nullptr) {
    engine::Transform& text = parts_.text->GetTransform();
    // Recorded on the first Reset only; later ones restore this position instead of taking a
    // shifted one as home.
    if (!textPositionKept_) {
      textPosition_ = text.LocalPosition();
      textPositionKept_ = true;
    }
    // TextPart ends with the text transparent, so its alpha must come back for the next play; the
    // zero scale keeps it hidden meanwhile.
    parts_.text->SetAlpha(1);
    text.SetLocalPosition(textPosition_);
    text.SetLocalScale({0, 0, 0});
  }
  if (parts_.heart != nullptr) parts_.heart->SetLocalScale({0, 0, 0});
}

engine::Sequence ThankYouPopupAnimation::TextPart() {
  engine::Sequence part = engine::Tweens::NewSequence();
  // An empty sequence can still be appended, so a missing text simply takes no time.
  if (parts_.text == nullptr) return part;
  engine::Transform& text = parts_.text->GetTransform();
  part.Append(engine::TransformTweens::Scale(text, 1, timing_.textScalingDuration).SetEase(timing_.textScalingEase));
  part.AppendInterval(timing_.textIdleDuration);
  part.Append(engine::TransformTweens::Scale(text, 0, timing_.textScalingDuration).SetEase(timing_.textScalingEase));
  part.Join(engine::UiTweens::Fade(*parts_.text, 0, timing_.textScalingDuration));
  return part;
}

engine::Sequence ThankYouPopupAnimation::HeartPart() {
  engine::Sequence part = engine::Tweens::NewSequence();
  if (parts_.heart == nullptr) return part;
  engine::Transform& heart = *parts_.heart;
  const float punch = timing_.heartPunchScaleValue;
  part.Append(engine::TransformTweens::Scale(heart, 1, timing_.heartScalingDuration).SetEase(timing_.heartScalingEase));
  // The punch springs back to full size, so loops can repeat from the same scale. By default the
  // part lasts 0.3 + 2 * 0.4 + 0.3 = 1.4 s, 0.2 s less than the text.
  part.Append(engine::TransformTweens::PunchScale(heart, {punch, punch, punch}, timing_.heartPunchScaleDuration, 0, 0)
                  .SetEase(timing_.heartPunchScaleEase)
                  .SetLoops(timing_.heartPunchLoops, engine::LoopType::Restart));
  part.Append(engine::TransformTweens::Scale(heart, 0, timing_.heartScalingDuration).SetEase(timing_.heartScalingEase));
  return part;
}

}  // namespace Game
