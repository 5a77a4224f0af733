/*
 * Forwards splash calls to a view found in the loaded scenes, and animates the dots of the loading
 * text. Init must come before Show or Remove, which throw without a view. Both classes hold weak
 * references, as the view and the label belong to scene objects that may go first.
 */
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

// For "Loading" with 1 visible of 2, gives "Loading." followed by one transparent dot.
std::string LoadingTextAnimation::Frame(const std::string& baseText, int visible, int maxDots) {
  std::string text = baseText;
  for (int dot = 0; dot < maxDots; ++dot) text += dot < visible ? "." : kInvisibleDot;
  return text;
}

void LoadingTextAnimation::Awake() {
  // A label already given through SetLoadingText takes precedence over the one on this object.
  if (!loadingText_) loadingText_ = engine::MakeWeak(GetGameObject().GetComponent<engine::Text>());
}

void LoadingTextAnimation::OnEnable() {
  engine::Text* text = loadingText_.Get();
  if (text == nullptr) return;
  baseText_ = text->GetText();
  text->SetText(Frame(baseText_, 0, maxDotsCount_));
  StartRoutine(Animate());
}

engine::Routine LoadingTextAnimation::Animate() {
  for (int count = 0;; ++count) {
    // With a maximum of 2 the counts run 0, 1, 2; the next, 3, wraps to 0.
    if (count > maxDotsCount_) count = 0;
    if (engine::Text* text = loadingText_.Get()) text->SetText(Frame(baseText_, count, maxDotsCount_));
    co_yield engine::WaitForSeconds{animationDelay_};
  }
}

}  // namespace Game::Flow
