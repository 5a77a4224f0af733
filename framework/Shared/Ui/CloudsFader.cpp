/*
 * Covers a window's change with the clouds found at Awake. Both fades go through Cover, which
 * closes the clouds, waits, reports the change and opens them again. With no clouds, the report
 * comes within the call itself and the window's active state is left alone.
 */
#include "framework/Shared/Ui/CloudsFader.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "framework/Scripts/Context/LoadedScenes.h"

namespace Corvath::Ui {

void CloudsFader::Awake() { clouds_ = engine::MakeWeak(Core::LoadedScenes::FindFirst<CloudsTransition>()); }

void CloudsFader::FadeIn(std::function<void()> onFinished) {
  StopRunning();
  if (!clouds_) return Finish(onFinished);
  GetGameObject().SetActive(false);
  auto reactivate = [self = engine::MakeWeak(this)] {
    if (self) self->GetGameObject().SetActive(true);
  };
  Cover(
      [reactivate, onFinished = std::move(onFinished)] {
        // Active again before the report, so the callback finds the window switched on.
        reactivate();
        Finish(onFinished);
      },
      reactivate);
}

void CloudsFader::FadeOut(std::function<void()> onFinished) {
  StopRunning();
  if (!clouds_) return Finish(onFinished);
  Cover(std::move(onFinished), [] {});
}

void CloudsFader::Cover(std::function<void()> whenCovered, std::function<void()> restore) {
  clouds_->Show();
  engine::Tween wait = engine::Tweens::DelayedCall(
      duration_,
      [clouds = clouds_, whenCovered = std::move(whenCovered)] {
        // Report first, then open the clouds, so that what the callback changes happens out of
        // sight.
        Finish(whenCovered);
        if (clouds) clouds->Hide();
      },
      true);
  Track({wait}, [clouds = clouds_, restore = std::move(restore)] {
    restore();
    if (clouds) clouds->Hide();
  });
}

}  // namespace Corvath::Ui
