/*
 * Sets up a canvas on a screen of known size and places test objects on it by rectangles measured
 * from the top-left corner.
 */
#include "engine/ui/testing/UiTestScene.h"

namespace engine::testing {

UiTestScene::UiTestScene(int screenWidth, int screenHeight) {
  Screen::SetSize(screenWidth, screenHeight);
  GameObject& root = RectTransform::CreateObject("Canvas");
  root.AddComponent<CanvasScaler>();
  canvas_ = &root.AddComponent<Canvas>();
}

// The screen size is static state and would otherwise carry over into later tests.
UiTestScene::~UiTestScene() { Screen::Reset(); }

RectTransform& PlaceFromTopLeft(const std::string& name, Transform& parent, Rect rectFromTopLeft) {
  RectTransform& rect = *RectTransform::Of(RectTransform::CreateObject(name, &parent));
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  // Both anchors are the same point, so the size delta is the whole size.
  rect.SetSizeDelta(rectFromTopLeft.Size());
  // Anchored y grows upwards, hence the sign: a rectangle at (10, 20) gets position (10, -20).
  rect.SetAnchoredPosition({rectFromTopLeft.x, -rectFromTopLeft.y});
  return rect;
}

RectTransform& UiTestScene::Add(const std::string& name, Rect rectFromTopLeft, RectTransform* parent) {
  return PlaceFromTopLeft(name, parent ? *parent : Root(), rectFromTopLeft);
}

}  // namespace engine::testing
