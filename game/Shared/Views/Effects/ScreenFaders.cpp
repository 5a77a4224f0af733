/*
 * Fades a full-screen image between clear and dark as signals arrive. The base class subscribes
 * while waking and owns the one running fade; subclasses only choose which signals darken and
 * which lighten. The bus must be injected before the object wakes, since a fader without one
 * subscribes to nothing.
 */
#include "game/Shared/Views/Effects/ScreenFaders.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/UiTweens.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

float ScreenFader::Alpha() const {
  const engine::Image* image = image_.Get();
  return image ? image->GetColor().a : 0.0f;
}

void ScreenFader::Darken() {
  FadeTo(timing_.maxFadeAlpha, timing_.fadeInDuration);
  if (sounds_ && Sounded()) sounds_->Fader();
}

void ScreenFader::Awake() {
  if (signalBus_) Subscribe(*signalBus_, subscriptions_);
}

void ScreenFader::OnDestroy() {
  // The handlers hold a bare pointer to this fader, so they must not outlast it.
  subscriptions_.clear();
  fade_.Kill();
}

void ScreenFader::FadeTo(float alpha, float duration) {
  engine::Image* image = image_.Get();
  if (image == nullptr) return;
  fade_.Kill();
  // The duration is the same whatever distance is left: from 0.425 to 0.85 still takes the full
  // fade-in time.
  fade_ = engine::UiTweens::Fade(*image, alpha, duration).SetEase(timing_.fadeEase).SetUpdate(Unscaled());
}

void FromHomeWindowFader::Awake() {
  ScreenFader::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
}

void FromHomeWindowFader::Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) {
  DarkenOn<SwitchingToHome>(bus, subscriptions);
  DarkenOn<FadeIn>(bus, subscriptions);
  LightenOn<LevelCreated>(bus, subscriptions);
  LightenOn<Flow::HomeOpened>(bus, subscriptions);
  // Checked once, on waking, so a later declaration has no effect on this fader.
  if (bus.IsDeclared<JigsawGalleryOpened>()) LightenOn<JigsawGalleryOpened>(bus, subscriptions);
}

void LevelCompletingFader::Subscribe(engine::SignalBus& bus, std::vector<engine::Subscription>& subscriptions) {
  DarkenOn<LevelCompleting>(bus, subscriptions);
  LightenOn<LevelCompleted>(bus, subscriptions);
  LightenOn<MoveToLevel>(bus, subscriptions);
  LightenOn<GiveGiftAnimationStart>(bus, subscriptions);
}

}  // namespace Game
