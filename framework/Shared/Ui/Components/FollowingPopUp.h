/*
 * Keeps a window over a world point by projecting that point through the main camera onto the
 * canvas above the window. Init has to come first: it takes a weak reference to the followee,
 * finds the canvas and switches following on. After that each LateUpdate either places the window
 * again or, once the reference is dead, closes it.
 */
#pragma once

#include <concepts>
#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "framework/Shared/Ui/Window.h"

namespace Corvath::Ui {

// What a following pop-up follows: a point of the world, when there is one.
class IFolowee {
 public:
  virtual ~IFolowee() = default;
  // No value leaves the pop-up where it last was; only the end of the followee closes it.
  virtual std::optional<engine::Vector3> Anchor() const = 0;
};

// A pop-up that stays over a point of the world on screen, and closes once what it follows is gone.
template <class T>
  requires std::derived_from<T, IFolowee> && std::derived_from<T, engine::Object>
class FollowingPopUp : public Window {
 public:
  bool IsBlockingDrag() const override { return false; }

  // Closes at once without a followee.
  void Init(T* folowee) {
    if (folowee == nullptr) {
      Close();
      return;
    }
    folowee_ = engine::MakeWeak(folowee);
    following_ = true;
    canvas_ = CanvasAbove();
    Place();
    InitInternal();
  }

  void AnimateShow(float duration, float delay) {
    engine::TransformTweens::Scale(GetTransform(), 0, duration).From().SetEase(engine::Ease::OutBack).SetDelay(delay);
    FollowOrClose();
  }

  T* Folowee() const { return folowee_.Get(); }

 protected:
  virtual void InitInternal() {}

  void LateUpdate() override {
    if (following_) FollowOrClose();
  }

 private:
  void FollowOrClose() {
    if (folowee_) {
      Place();
    } else {
      // Cleared before closing, so that a later LateUpdate does not close the window a second
      // time.
      following_ = false;
      Close();
    }
  }

  void Place() {
    const T* folowee = folowee_.Get();
    const std::optional<engine::Vector3> anchor = folowee ? folowee->Anchor() : std::nullopt;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Canvas* canvas = canvas_.Get();
    if (!anchor || camera == nullptr || canvas == nullptr) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(*anchor);  // y down from the top
    const engine::Vector2 size = engine::Screen::Size();
    const engine::Vector2 canvasSize = canvas->GetRectTransform().Size();
    // Both axes become a fraction of the screen measured from its centre, then canvas units. On an
    // 800 by 600 canvas, a point three quarters across and a quarter down lands at (200, 150).
    GetTransform().SetLocalPosition(
        {(screen.x / size.x - 0.5f) * canvasSize.x, (0.5f - screen.y / size.y) * canvasSize.y, 0});
  }

  engine::WeakRef<engine::Canvas> CanvasAbove() const {
    // Starts at the parent, so a canvas on the pop-up itself is not considered; the nearest one
    // above wins.
    for (engine::Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
      if (auto* canvas = at->GetGameObject().template GetComponent<engine::Canvas>()) return engine::MakeWeak(canvas);
    }
    return {};
  }

  engine::WeakRef<T> folowee_;
  bool following_ = false;
  engine::WeakRef<engine::Canvas> canvas_;
};

}  // namespace Corvath::Ui
