/*
 * Turns the screen's safe area into anchor fractions once, on waking, so a later change of the
 * safe area does not move the panel.
 */
#include "framework/Shared/Ui/Components/SafeAreaScaler.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Corvath::Ui {

engine::Rect SafeAreaScaler::AnchorsFor(engine::Rect safeArea, engine::Vector2 screen) {
  // Height grows by what y loses, which keeps the top edge: y 60 with height 1800 becomes 40 and
  // 1820, top still 1860.
  if (safeArea.y > kMaxBottomInset) {
    safeArea.height += safeArea.y - kMaxBottomInset;
    safeArea.y = kMaxBottomInset;
  }
  return {safeArea.x / screen.x, safeArea.y / screen.y, safeArea.width / screen.x, safeArea.height / screen.y};
}

void SafeAreaScaler::Awake() {
  engine::RectTransform* panel = engine::RectTransform::Of(GetGameObject());
  if (panel == nullptr) return;
  const engine::Rect anchors = AnchorsFor(engine::Screen::SafeArea(), engine::Screen::Size());
  panel->SetAnchors({anchors.XMin(), anchors.YMin()}, {anchors.XMax(), anchors.YMax()});
}

}  // namespace Corvath::Ui
