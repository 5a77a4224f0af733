#pragma once

#include <functional>
#include <map>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/InjectableView.h"

namespace Game::Flow {

// The flow's screen fader: the screen shows through its mask, a hole in a dark cover, and the fades animate
// the size of that hole on real time (they run on while the game is paused). It binds itself in the
// application container when it wakes and its object survives scene loads. A new fade does not stop one
// still running. Every end callback runs once: when its fade ends, or when the fader goes first.
class Fader final : public Corvath::Core::InjectableView<Fader> {
 public:
  static constexpr engine::Vector2 OpenSize{42000, 42000};
  static constexpr float DefaultFadeTime = 0.3f;

  void SetMask(engine::RectTransform* mask) { mask_ = engine::MakeWeak(mask); }
  void SetFadeInTime(float seconds) { fadeInTime_ = seconds; }
  void SetFadeOutTime(float seconds) { fadeOutTime_ = seconds; }
  // The mask's size; zero without a mask.
  engine::Vector2 MaskSize() const;

  // Shrinks the hole to nothing, darkening the screen (quadratic ease-out), then calls onEnd when given.
  void FadeIn(std::function<void()> onEnd = {});
  // Grows the hole to OpenSize, uncovering the screen (quadratic ease-in), then calls onEnd when given.
  void FadeOut(std::function<void()> onEnd = {});

  // "Fader" for templates: "mask" (the path of the hole), "fadeInTime", "fadeOutTime".
  static void RegisterTemplateType(engine::ComponentRegistry& registry);

 protected:
  void OnDestroy() override;

 private:
  void Animate(engine::Vector2 to, float seconds, engine::Ease ease, std::function<void()> onEnd);
  void End(int fade);

  engine::WeakRef<engine::RectTransform> mask_;
  float fadeInTime_ = DefaultFadeTime;
  float fadeOutTime_ = DefaultFadeTime;
  std::map<int, std::function<void()>> pending_;
  int nextFade_ = 0;
};

}  // namespace Game::Flow
