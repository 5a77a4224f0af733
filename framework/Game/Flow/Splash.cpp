#include "framework/Game/Flow/Splash.h"

#include <stdexcept>

#include "framework/Scripts/Context/LoadedScenes.h"

namespace Game::Flow {

engine::GameObject* Splash::View() const { return view_ ? &view_->GetGameObject() : nullptr; }

void Splash::Init() {
  view_ = engine::MakeWeak(Corvath::Core::LoadedScenes::FindFirst<SplashView>(true));
  RequireView().Init();
}

void Splash::Show(std::function<void()> onComplete, float duration) { RequireView().Show(std::move(onComplete), duration); }

void Splash::Remove(std::function<void()> onComplete, float duration) {
  RequireView().Remove(std::move(onComplete), duration);
}

SplashView& Splash::RequireView() const {
  if (!view_) throw std::runtime_error("no splash view in the loaded scenes");
  return *view_.Get();
}

}  // namespace Game::Flow
