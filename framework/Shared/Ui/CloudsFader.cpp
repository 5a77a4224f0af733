#include "framework/Shared/Ui/CloudsFader.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "framework/Scripts/Context/LoadedScenes.h"

namespace Corvath::Ui {

void CloudsFader::Awake() { clouds_ = engine::MakeWeak(Core::LoadedScenes::FindFirst<CloudsTransition>()); }

void CloudsFader::FadeIn(std::function<void()> onFinished) {
  if (!clouds_) return Finish(onFinished);
  GetGameObject().SetActive(false);
  Cover([self = engine::MakeWeak(this), onFinished = std::move(onFinished)] {
    if (self) self->GetGameObject().SetActive(true);
    Finish(onFinished);
  });
}

void CloudsFader::FadeOut(std::function<void()> onFinished) {
  if (!clouds_) return Finish(onFinished);
  Cover(std::move(onFinished));
}

void CloudsFader::Cover(std::function<void()> whenCovered) {
  clouds_->Show();
  engine::Tweens::DelayedCall(
      duration_,
      [clouds = clouds_, whenCovered = std::move(whenCovered)] {
        Finish(whenCovered);
        if (clouds) clouds->Hide();
      },
      true);
}

}  // namespace Corvath::Ui
