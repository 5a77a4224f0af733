/*
 * Holds the small effects around windows, level ends and tutorials: fades by alpha or scale, a
 * frame's opening, two kinds of confetti, a pointing hand and a random text. They share one
 * pattern: a new run first kills the one before it, so a single tween or sequence drives each
 * object. Scene objects are held weakly and looked up again at each use, because they can go
 * before the effect does. Both confetti spawners follow the same window signals, and each plays a
 * sequence that hiding kills.
 */
#include "game/Shared/Views/Effects/ShellEffects.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/Scripts/Utils/EnumerableExtensions.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// The level-end windows show the confetti; the gift box window closing or the level completing hides it.
std::vector<engine::Subscription> FollowWinWindows(engine::SignalBus& bus, const std::function<void()>& show,
                                                   const std::function<void()>& hide) {
  std::vector<engine::Subscription> subscriptions;
  subscriptions.push_back(bus.Subscribe<LevelCompletedWindowOpening>(show));
  subscriptions.push_back(bus.Subscribe<GiftBoxWindowOpening>(show));
  subscriptions.push_back(bus.Subscribe<GiftBoxWindowClosing>(hide));
  subscriptions.push_back(bus.Subscribe<LevelCompleted>(hide));
  return subscriptions;
}

}  // namespace

engine::Tween GroupFade::FadeTo(float alpha) {
  // Comes before the group check, so a running fade ends even when the group is gone.
  running_.Kill();
  engine::CanvasGroup* group = group_.Get();
  if (group == nullptr) return {};
  running_ = engine::UiTweens::Fade(*group, alpha, duration_).SetEase(ease_);
  return running_;
}

engine::Tween GroupFade::In() {
  running_.Kill();
  // Set at once, so that fading in starts from clear even when an earlier fade was cut halfway.
  if (engine::CanvasGroup* group = group_.Get()) group->SetAlpha(0);
  return FadeTo(1);
}

engine::Tween GroupFade::Out() { return FadeTo(0); }

void AlphaFader::Awake() {
  // A group given before waking is kept; otherwise the object's own is used.
  if (fade_.Group() == nullptr) fade_.SetGroup(GetGameObject().GetComponent<engine::CanvasGroup>());
}

void AlphaFader::Start() {
  if (fadeInOnStart_) FadeIn();
}

void AlphaWindowFader::Awake() {
  if (fade_.Group() == nullptr) fade_.SetGroup(GetGameObject().GetComponent<engine::CanvasGroup>());
}

void AlphaWindowFader::Start() {
  if (fadeInOnStart_) fade_.In();
}

void AlphaWindowFader::FadeIn(std::function<void()> onFinished) {
  engine::Tween fade = fade_.In();
  // Without a group there is no tween to complete, so the callback is run here; a caller waiting
  // for it would otherwise never go on.
  if (!fade.IsActive()) return Finish(onFinished);
  fade.OnComplete([onFinished] { Finish(onFinished); });
}

void AlphaWindowFader::FadeOut(std::function<void()> onFinished) {
  engine::Tween fade = fade_.Out();
  if (!fade.IsActive()) return Finish(onFinished);
  fade.OnComplete([onFinished] { Finish(onFinished); });
}

void ScaleFader::FadeIn(std::function<void()> onFinished) {
  GetTransform().SetLocalScale({0, 0, 0});
  ScaleTo(1, std::move(onFinished));
}

void ScaleFader::FadeOut(std::function<void()> onFinished) { ScaleTo(0, std::move(onFinished)); }

void ScaleFader::ScaleTo(float scale, std::function<void()> onFinished) {
  StopRunning();
  engine::Tween tween = engine::TransformTweens::Scale(GetTransform(), scale, duration_).SetEase(ease_);
  tween.OnComplete([onFinished] { Finish(onFinished); });
  // The second argument puts the transform at the exact end scale. It holds the fader weakly and
  // does nothing once the fader is gone.
  Track({tween}, [self = engine::MakeWeak(this), scale] {
    if (self) self->GetTransform().SetLocalScale({scale, scale, scale});
  });
}

void WindowOpeningAnimation::SetTiming(float duration, engine::Ease ease, bool playFromStart) {
  duration_ = duration;
  ease_ = ease;
  playFromStart_ = playFromStart;
}

void WindowOpeningAnimation::Reset() {
  engine::Transform* frame = frame_.Get();
  if (frame == nullptr) return;
  // A tween left running would scale the frame up again after it is set to zero.
  engine::Tweens::KillByTarget(*frame);
  frame->SetLocalScale({0, 0, 0});
}

engine::Tween WindowOpeningAnimation::Play() {
  Reset();
  engine::Transform* frame = frame_.Get();
  if (frame == nullptr) return {};
  return engine::TransformTweens::Scale(*frame, 1, duration_).SetEase(ease_);
}

void WindowOpeningAnimation::Start() {
  if (playFromStart_) Play();
}

void WindowOpeningAnimation::OnDestroy() {
  if (engine::Transform* frame = frame_.Get()) engine::Tweens::KillByTarget(*frame);
}

void ConfettiSpawner::Start() {
  // Comes before the bus check, so the spawner is registered even without a bus.
  if (effects_) effects_->RegisterConfettiSpawner(*this);
  if (!signalBus_) return;
  subscriptions_ = FollowWinWindows(*signalBus_, [this] { ShowWinConfetti(); }, [this] { HideWinConfetti(); });
  // The signal is subscribed to only where it is declared when the spawner starts.
  if (signalBus_->IsDeclared<NewBestScore>()) {
    subscriptions_.push_back(signalBus_->Subscribe<NewBestScore>([this] { OnNewBestScore(); }));
  }
}

void ConfettiSpawner::OnNewBestScore() {
  if (sounds_) sounds_->NewBestScore();
  ShowWinConfetti();
}

void ConfettiSpawner::OnDestroy() {
  // Dropped before hiding, so that no signal can show the confetti again afterwards.
  subscriptions_.clear();
  HideWinConfetti();
}

void ConfettiSpawner::ShowWinConfetti() {
  sequence_.Kill();
  // The delay is read anew at each showing. With a delay of 1 s and 0.1 s between shots, the
  // particles go on at 1, 1.1 and 1.2 s.
  sequence_ = engine::Tweens::NewSequence().AppendInterval(effects_ ? effects_->ConfettiDelay() : 0.0f);
  for (const auto& particle : particles_) {
    sequence_.AppendCallback([particle] {
      if (particle) particle->SetActive(true);
    });
    sequence_.AppendInterval(delayBetweenShots_);
  }
  sequence_.SetTarget(*this);
}

void ConfettiSpawner::HideWinConfetti() {
  sequence_.Kill();
  for (const auto& particle : particles_) {
    if (particle) particle->SetActive(false);
  }
}

void EndlessConfettiSpawner::Start() {
  if (signalBus_) subscriptions_ = FollowWinWindows(*signalBus_, [this] { ShowWinConfetti(); }, [this] { HideWinConfetti(); });
}

void EndlessConfettiSpawner::OnDestroy() {
  subscriptions_.clear();
  HideWinConfetti();
}

void EndlessConfettiSpawner::ShowWinConfetti() {
  sequence_.Kill();
  sequence_ = engine::Tweens::NewSequence();
  for (const auto& position : positions_) {
    // The callback uses this spawner directly, so the sequence must be killed before the spawner
    // goes, which OnDestroy does by hiding.
    sequence_.AppendCallback([this, position] { Shoot(position); });
    sequence_.AppendInterval(delayBetweenShots_);
  }
  // The interval after the last position also parts the passes: three positions at 0.1 s make a
  // pass of 0.3 s, repeated until killed.
  sequence_.SetLoops(-1).SetTarget(*this);
}

void EndlessConfettiSpawner::Shoot(const engine::WeakRef<engine::Transform>& position) {
  if (!position || templates_ == nullptr || particleTemplate_.empty()) return;
  engine::Transform& particle = templates_->Instantiate(particleTemplate_, position.Get()).GetTransform();
  particle.SetPosition(position->Position());
  particle.SetRotation(engine::Quaternion::Identity());
}

engine::Tween ClickingHand::FadeTo(float alpha, engine::Ease ease) const {
  engine::CanvasGroup* group = group_.Get();
  // An empty call of the same length takes the fade's place, so the jump comes at the same moment
  // without a group.
  if (group == nullptr) return engine::Tweens::DelayedCall(translationDuration_ / 2, [] {});
  return engine::UiTweens::Fade(*group, alpha, translationDuration_ / 2).SetEase(ease);
}

engine::Task<void> ClickingHand::MoveToTarget() {
  sequence_.Kill();
  // The hand jumps only once it has faded out. With a duration of 1 s, the fade out takes 0.5 s
  // and the jump comes at 0.55 s, after the short pause. The task waits on its own timer, not on
  // this sequence.
  sequence_ = engine::Tweens::NewSequence()
                  .Append(FadeTo(0, engine::Ease::OutCubic))
                  .AppendInterval(0.05f)
                  .AppendCallback([self = engine::MakeWeak(this)] {
                    if (self) self->SetInTarget();
                  })
                  .Append(FadeTo(1, engine::Ease::InCubic));
  sequence_.SetTarget(*this);
  co_await Corvath::Utils::AsyncTools::GetAwaiter(translationDuration_);
}

void ClickingHand::SetInTarget() {
  // The camera is kept between calls and looked up again only when none is held or the held one is
  // gone.
  if (!camera_) camera_ = engine::MakeWeak(engine::Camera::Main());
  engine::Transform* hand = hand_.Get();
  if (hand == nullptr || !camera_) return;
  // Screen points run down from the top; the overlay canvas' world space runs up from the bottom.
  const engine::Vector3 screen = camera_->WorldToScreenPoint(target_);
  // Flips the height and keeps the hand's own depth: on a screen 1920 high, a point 400 from the
  // top lands at 1520.
  hand->SetPosition({screen.x, static_cast<float>(engine::Screen::Height()) - screen.y, hand->Position().z});
}

void LevelCompletingText::Start() {
  // The check for an empty list comes first, since there would be nothing to pick from.
  if (text_ && !variants_.empty()) {
    text_->SetText(Corvath::Utils::EnumerableExtensions::RandomElement(variants_, engine::Random::Effects()));
  }
}

}  // namespace Game
