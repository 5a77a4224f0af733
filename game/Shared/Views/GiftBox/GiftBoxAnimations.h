#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"

namespace Game {

// Plays the box's named clips on its clip player, an animator whose controller (a state per clip) is loaded
// from the resources when first played. The player's object is switched on before each clip.
class GiftBoxAnimator final : public engine::Component {
 public:
  static constexpr const char* BoxTouched = "BoxTouched";
  static constexpr const char* JellyBox = "JellyBox";
  static constexpr const char* BoxOpening = "BoxOpening";
  static constexpr const char* FloatingTop = "FloatingTop";

  void Inject(std::shared_ptr<engine::ResourceStore> resources) { resources_ = std::move(resources); }
  void SetClipPlayer(engine::GameObject* player, std::string controllerPath) {
    player_ = engine::MakeWeak(player);
    controllerPath_ = std::move(controllerPath);
  }
  void Play(const char* clip);
  // The clip player's animator once a clip was played; null before.
  engine::Animator* Player() const;

 private:
  engine::Animator* EnsurePlayer();

  std::shared_ptr<engine::ResourceStore> resources_;
  engine::WeakRef<engine::GameObject> player_;
  std::string controllerPath_;
};

// A gift box's own motion: it flies to its place (a sibling's) while it scales, then its clips play. Every operation
// returns the sequence it builds, playing at once.
class BaseGiftBoxAnimation : public engine::Component {
 public:
  struct Settings {
    engine::RectTransform* giftBoxIcon = nullptr;
    engine::RectTransform* targetTransform = nullptr;
    GiftBoxAnimator* giftBoxAnimator = nullptr;
    float duration = 0.5f;
    float targetScale = 0.9f;
    engine::Ease moveEase = engine::Ease::OutQuad;
    engine::AnimationCurve scaleCurve;
  };
  void SetSettings(Settings settings) { settings_ = std::move(settings); }

  virtual engine::Sequence StartAnimation() = 0;
  // Clip "BoxTouched", then half a second.
  virtual engine::Sequence TouchedAnimationSequence();
  // Clip "BoxOpening", a second, clip "FloatingTop".
  virtual engine::Sequence PlayOpenAnimation();
  virtual engine::Sequence PlayRepetitiveJellyBox();
  virtual void StopRepetitiveJellyBox() {}

 protected:
  void OnDestroy() override { start_.Kill(); }
  // Kills the previous start and begins a new one with the move to the target joined with the scale.
  engine::Sequence BeginStart();
  engine::Sequence& Started() { return start_; }
  std::function<void()> PlayClip(const char* clip) const;

 private:
  Settings settings_;
  engine::Sequence start_;
};

// The box that opens by itself: after its flight it jellies and opens. It has no jelly loop.
class GiftBoxAnimation final : public BaseGiftBoxAnimation {
 public:
  engine::Sequence StartAnimation() override;
};

// The box that waits for a rewarded ad: after its flight it jellies and stays closed, jellying again every
// two seconds until stopped.
class RewardedGiftBoxAnimation final : public BaseGiftBoxAnimation {
 public:
  static constexpr float JellyEvery = 2;
  engine::Sequence StartAnimation() override;
  engine::Sequence PlayRepetitiveJellyBox() override;
  void StopRepetitiveJellyBox() override { jelly_.Kill(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Sequence jelly_;
};

// Shows the gifts of a box; the sequences it returns play at once.
class GiftAnimation : public engine::Component {
 public:
  virtual void Initialize(const GiftBoxModel& box) = 0;
  virtual engine::Sequence ShowGift() = 0;
};

// One gift: its view jumps from the initial place over the first target to the second, growing and
// shrinking back on the way, and lands with a bounce.
class SingleGiftAnimation final : public GiftAnimation {
 public:
  static constexpr float JumpScale = 1.3f;
  static constexpr float FadeSeconds = 0.2f;
  struct Settings {
    engine::RectTransform* initialTransform = nullptr;
    engine::RectTransform* firstTargetTransform = nullptr;
    engine::RectTransform* secondTargetTransform = nullptr;
    float duration = 0.6f;
    engine::Ease movementEase = engine::Ease::OutQuad;
  };
  void SetSettings(const Settings& settings) { settings_ = settings; }
  void Inject(std::shared_ptr<GiftViewsVariants> views, engine::TemplateStore& templates) {
    views_ = std::move(views);
    templates_ = &templates;
  }

  // The box's first gift.
  void Initialize(const GiftBoxModel& box) override;
  void Initialize(const GiftModel& gift);
  engine::Sequence ShowGift() override;
  engine::GameObject* View() const { return view_.Get(); }

 protected:
  void OnDestroy() override { running_.Kill(); }

 private:
  void Place();

  Settings settings_;
  std::shared_ptr<GiftViewsVariants> views_;
  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<engine::GameObject> view_;
  engine::Sequence running_;
};

// Two gifts: the first one's show, then the second's.
class DoubleGiftAnimation final : public GiftAnimation {
 public:
  void SetGifts(SingleGiftAnimation* first, SingleGiftAnimation* second) {
    first_ = engine::MakeWeak(first);
    second_ = engine::MakeWeak(second);
  }
  void Initialize(const GiftBoxModel& box) override;
  engine::Sequence ShowGift() override;

 private:
  engine::WeakRef<SingleGiftAnimation> first_;
  engine::WeakRef<SingleGiftAnimation> second_;
};

}  // namespace Game
