/*
 * Takes a window from shown to destroyed through its fader, whose callbacks carry out the second
 * half of each step. Show and Hide may interrupt one another, but closing_ is never cleared, so
 * Close is final.
 */
#include "framework/Shared/Ui/Window.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Corvath::Ui {

void Window::Awake() { Fader(); }

UiFader& Window::Fader() {
  if (fader_ == nullptr) {
    fader_ = GetComponent<UiFader>();
    if (fader_ == nullptr) fader_ = &GetGameObject().AddComponent<DefaultFader>();
  }
  return *fader_;
}

std::string Window::Describe() const {
  return GetGameObject().Name() + " (" + Commands::BinderExtensions::ShortName(engine::DemangledName(typeid(*this))) +
         ")";
}

void Window::Show() {
  if (closing_) return;  // a closing window's fade-out must run to its end
  if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
  fadingIn_ = true;
  opening_.Invoke();
  // The window may be destroyed while its transition runs: the callback then finds nothing to do.
  Fader().FadeIn([self = engine::MakeWeak(this)] {
    if (!self) return;
    self->fadingIn_ = false;
    self->SetHidden(false);
    self->opened_.Invoke();
    self->OnWindowOpened();
  });
}

void Window::Hide() {
  if (closing_) return;
  // Counts as hidden from the start of the fade-out, whereas Show clears this only when its
  // fade-in ends.
  SetHidden(true);
  Fader().FadeOut([self = engine::MakeWeak(this)] {
    if (self) self->GetGameObject().SetActive(false);
  });
}

void Window::Close() {
  if (IsStatic() || closing_ || GetGameObject().IsBeingDestroyed()) return;
  // Set before the hook and the event, so a handler that calls Close again returns at once.
  closing_ = true;
  BeforeClosing();
  closingEvent_.Invoke();
  Fader().FadeOut([self = engine::MakeWeak(this)] {
    if (!self) return;
    self->closed_.Invoke();
    // A Closed handler may have destroyed the window itself, so the reference is tested again.
    if (self && !self->GetGameObject().IsBeingDestroyed()) engine::Destroy(self->GetGameObject());
  });
}

void Window::ShowWithOptions(std::shared_ptr<IWindowOptions>) {
  engine::Log::Error("Window " + Describe() + " can not parse any options, use Window<T> instead");
}

}  // namespace Corvath::Ui
