#pragma once

#include <string>

#include "engine/loop/testing/TestEngine.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

// A UI object under `parent` covering `rectFromTopLeft` of it, given in canvas units from its top-left
// corner.
RectTransform& PlaceFromTopLeft(const std::string& name, Transform& parent, Rect rectFromTopLeft);

// A test engine with a screen of the given size and one scaled overlay canvas; puts the screen back when
// done.
class UiTestScene {
 public:
  explicit UiTestScene(int screenWidth = Screen::kDefaultWidth, int screenHeight = Screen::kDefaultHeight);
  ~UiTestScene();
  UiTestScene(const UiTestScene&) = delete;
  UiTestScene& operator=(const UiTestScene&) = delete;

  TestEngine& Engine() { return engine_; }
  Canvas& GetCanvas() { return *canvas_; }
  RectTransform& Root() { return canvas_->GetRectTransform(); }

  // A UI object under `parent` (the canvas when null) covering `rect` of its parent, given in canvas units
  // from the parent's top-left corner, the way screens are usually described.
  RectTransform& Add(const std::string& name, Rect rectFromTopLeft, RectTransform* parent = nullptr);
  // The same with a component added and returned.
  template <class T>
  T& AddWith(const std::string& name, Rect rectFromTopLeft, RectTransform* parent = nullptr) {
    return Add(name, rectFromTopLeft, parent).GetGameObject().AddComponent<T>();
  }

 private:
  TestEngine engine_;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
