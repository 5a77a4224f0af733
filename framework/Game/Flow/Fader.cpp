/*
 * Gives each fade a number and keeps its end callback in pending_ under that number. The tween's
 * completion, or the fader's destruction, takes the callback out and then calls it, which is how
 * each one runs just once.
 */
#include "framework/Game/Flow/Fader.h"

#include <utility>

#include "engine/templates/TemplateInstantiator.h"
#include "engine/tweens/UiTweens.h"

namespace Game::Flow {

engine::Vector2 Fader::MaskSize() const { return mask_ ? mask_->SizeDelta() : engine::Vector2::Zero(); }

void Fader::FadeIn(std::function<void()> onEnd) {
  Animate(engine::Vector2::Zero(), fadeInTime_, engine::Ease::OutQuad, std::move(onEnd));
}

void Fader::FadeOut(std::function<void()> onEnd) {
  Animate(OpenSize, fadeOutTime_, engine::Ease::InQuad, std::move(onEnd));
}

void Fader::Animate(engine::Vector2 to, float seconds, engine::Ease ease, std::function<void()> onEnd) {
  // Fades can overlap, so each needs a key of its own; with a shared one, the second callback
  // would be lost.
  const int fade = nextFade_++;
  pending_.emplace(fade, std::move(onEnd));
  // With no mask there is nothing to animate, and onEnd runs before FadeIn or FadeOut returns.
  if (!mask_) return End(fade);
  engine::UiTweens::SizeDelta(*mask_.Get(), to, seconds)
      .SetEase(ease)
      .SetUpdate(true)
      .OnComplete([self = engine::MakeWeak(this), fade] {
        // The tween may complete after the fader is gone, hence the weak reference.
        if (self) self->End(fade);
      });
}

void Fader::End(int fade) {
  auto found = pending_.find(fade);
  if (found == pending_.end()) return;
  // The entry is removed before the call, so a callback that starts another fade meets a
  // consistent map.
  std::function<void()> onEnd = std::move(found->second);
  pending_.erase(found);
  if (onEnd) onEnd();
}

void Fader::OnDestroy() {
  // Whoever waits for a fade is released even though it never finished.
  for (auto& [fade, onEnd] : std::exchange(pending_, {})) {
    // pending_ was emptied before this loop, so an End arriving for one of these fades finds
    // nothing to call again.
    if (onEnd) onEnd();
  }
}

void Fader::RegisterTemplateType(engine::ComponentRegistry& registry) {
  registry.Register<Fader>("Fader", [](Fader& fader, const nlohmann::json& properties,
                                       const engine::TemplateContext& context) {
    fader.SetMask(&context.RequireComponent<engine::RectTransform>(properties.value("mask", "")));
    fader.SetFadeInTime(properties.value("fadeInTime", DefaultFadeTime));
    fader.SetFadeOutTime(properties.value("fadeOutTime", DefaultFadeTime));
  });
}

}  // namespace Game::Flow
