#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/Shared/Ui/UiFader.h"
#include "game/Shared/ILevelEndEffects.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"

namespace Game {

// The fade of a canvas group that AlphaFader and AlphaWindowFader share: in from 0, out from where it is,
// each stopping the one still running.
class GroupFade {
 public:
  void SetGroup(engine::CanvasGroup* group) { group_ = engine::MakeWeak(group); }
  engine::CanvasGroup* Group() const { return group_.Get(); }
  void SetTiming(float duration, engine::Ease ease) {
    duration_ = duration;
    ease_ = ease;
  }
  engine::Tween In();
  engine::Tween Out();
  void Stop() { running_.Kill(); }

 private:
  engine::Tween FadeTo(float alpha);

  engine::WeakRef<engine::CanvasGroup> group_;
  float duration_ = 1;
  engine::Ease ease_ = engine::Ease::Linear;
  engine::Tween running_;
};

// Fades its canvas group (its own object's unless given) in and out; neither activates nor deactivates it.
class AlphaFader final : public engine::Component {
 public:
  GroupFade& Fade() { return fade_; }
  void SetFadeInOnStart(bool fade) { fadeInOnStart_ = fade; }
  engine::Tween FadeIn() { return fade_.In(); }
  engine::Tween FadeOut() { return fade_.Out(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { fade_.Stop(); }

 private:
  GroupFade fade_;
  bool fadeInOnStart_ = false;
};

// A window's transition by the alpha of its canvas group.
class AlphaWindowFader final : public Corvath::Ui::UiFader {
 public:
  GroupFade& Fade() { return fade_; }
  void SetFadeInOnStart(bool fade) { fadeInOnStart_ = fade; }
  void FadeIn(std::function<void()> onFinished = {}) override;
  void FadeOut(std::function<void()> onFinished = {}) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  GroupFade fade_;
  bool fadeInOnStart_ = false;
};

// A window's transition by scale: grows from nothing, shrinks to nothing.
class ScaleFader final : public Corvath::Ui::UiFader {
 public:
  void SetTiming(float duration, engine::Ease ease) {
    duration_ = duration;
    ease_ = ease;
  }
  void FadeIn(std::function<void()> onFinished = {}) override;
  void FadeOut(std::function<void()> onFinished = {}) override;

 private:
  void ScaleTo(float scale, std::function<void()> onFinished);

  float duration_ = 0.3f;
  engine::Ease ease_ = engine::Ease::OutBack;
};

// The opening of a window's frame: from nothing to full size. Without a frame it does nothing.
class WindowOpeningAnimation final : public engine::Component {
 public:
  void SetFrame(engine::Transform* frame) { frame_ = engine::MakeWeak(frame); }
  void SetTiming(float duration, engine::Ease ease, bool playFromStart);
  engine::Tween Play();

 protected:
  void OnEnable() override { Reset(); }
  void Start() override;
  void OnDestroy() override;

 private:
  void Reset();

  engine::WeakRef<engine::Transform> frame_;
  float duration_ = 0.3f;
  engine::Ease ease_ = engine::Ease::OutBack;
  bool playFromStart_ = false;
};

// Confetti at the end of a level and on a new best score: after the shapes mode's completion delay, each
// particle object is switched on in turn. Showing again restarts the sequence; hiding switches every particle
// off. It enters the shapes mode's effects registry when it starts.
class ConfettiSpawner final : public engine::Component {
 public:
  // Without the shapes mode the confetti starts at once; without the game's sounds a new best is silent.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<ILevelEndEffects>> effects,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds) {
    signalBus_ = std::move(signalBus);
    effects_ = effects.empty() ? nullptr : effects.front();
    sounds_ = sounds.empty() ? nullptr : sounds.front();
  }
  void AddParticle(engine::GameObject* particle) { particles_.push_back(engine::MakeWeak(particle)); }
  void SetDelayBetweenShots(float seconds) { delayBetweenShots_ = seconds; }
  void ShowWinConfetti();
  void HideWinConfetti();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnNewBestScore();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelEndEffects> effects_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::vector<engine::WeakRef<engine::GameObject>> particles_;
  float delayBetweenShots_ = 0.1f;
  engine::Sequence sequence_;
  std::vector<engine::Subscription> subscriptions_;
};

// Confetti that never runs out: while shown, an instance of its particle template is made under each of
// its positions in turn, pass after pass. Hiding stops the passes; the instances made stay.
class EndlessConfettiSpawner final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, engine::TemplateStore& templates) {
    signalBus_ = std::move(signalBus);
    templates_ = &templates;
  }
  void AddParticlesPosition(engine::Transform* position) { positions_.push_back(engine::MakeWeak(position)); }
  void SetParticle(std::string particleTemplate, float delayBetweenShots) {
    particleTemplate_ = std::move(particleTemplate);
    delayBetweenShots_ = delayBetweenShots;
  }
  void ShowWinConfetti();
  void HideWinConfetti() { sequence_.Kill(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Shoot(const engine::WeakRef<engine::Transform>& position);

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::TemplateStore* templates_ = nullptr;
  std::vector<engine::WeakRef<engine::Transform>> positions_;
  std::string particleTemplate_;
  float delayBetweenShots_ = 0.1f;
  engine::Sequence sequence_;
  std::vector<engine::Subscription> subscriptions_;
};

// A tutorial's pointing hand that moves to its target: it fades out, jumps to the target's screen point
// and fades back in; the move ends `translationDuration` seconds of real time after it began.
class ClickingHand final : public engine::Component {
 public:
  void SetHand(engine::Transform* hand, engine::CanvasGroup* group) {
    hand_ = engine::MakeWeak(hand);
    group_ = engine::MakeWeak(group);
  }
  // A world position, seen through the main camera.
  void SetTarget(engine::Vector3 target) { target_ = target; }
  void SetTranslationDuration(float seconds) { translationDuration_ = seconds; }
  engine::Task<void> MoveToTarget();
  // Puts the hand on the target's screen point; nothing without a camera.
  void SetInTarget();

 protected:
  void OnDestroy() override { sequence_.Kill(); }

 private:
  engine::Tween FadeTo(float alpha, engine::Ease ease) const;

  engine::WeakRef<engine::Transform> hand_;
  engine::WeakRef<engine::CanvasGroup> group_;
  engine::Vector3 target_{};
  float translationDuration_ = 1;
  engine::WeakRef<engine::Camera> camera_;
  engine::Sequence sequence_;
};

// Shows one of its texts, picked at random, when it starts; nothing without texts.
class LevelCompletingText final : public engine::Component {
 public:
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }
  void SetVariants(std::vector<std::string> variants) { variants_ = std::move(variants); }

 protected:
  void Start() override;

 private:
  engine::WeakRef<engine::Text> text_;
  std::vector<std::string> variants_;
};

}  // namespace Game
