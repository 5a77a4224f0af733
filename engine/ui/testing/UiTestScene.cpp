#include "engine/ui/testing/UiTestScene.h"

namespace engine::testing {

UiTestScene::UiTestScene(int screenWidth, int screenHeight) {
  Screen::SetSize(screenWidth, screenHeight);
  GameObject& root = RectTransform::CreateObject("Canvas");
  root.AddComponent<CanvasScaler>();
  canvas_ = &root.AddComponent<Canvas>();
}

UiTestScene::~UiTestScene() { Screen::Reset(); }

RectTransform& UiTestScene::Add(const std::string& name, Rect rectFromTopLeft, RectTransform* parent) {
  RectTransform& rect = *RectTransform::Of(RectTransform::CreateObject(name, parent ? parent : &Root()));
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(rectFromTopLeft.Size());
  rect.SetAnchoredPosition({rectFromTopLeft.x, -rectFromTopLeft.y});
  return rect;
}

}  // namespace engine::testing
