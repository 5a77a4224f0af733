/*
 * Measures the play field from its rectangle's world corners, fits it to a bottle count, and swaps
 * the background under a root. Without a rectangle the measures are zero and resizing does
 * nothing.
 */
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/Views/LevelScreen/LevelBackground.h"

namespace Game {

std::array<engine::Vector3, 4> GameFieldBoundaries::GetBoundaries() const {
  const engine::RectTransform* rect = rect_.Get();
  return rect ? rect->GetWorldCorners() : std::array<engine::Vector3, 4>{};
}

float GameFieldBoundaries::GetWidth() const {
  const auto corners = GetBoundaries();
  return corners[3].x - corners[0].x;
}

float GameFieldBoundaries::GetHeight() const {
  const auto corners = GetBoundaries();
  // The field lies flat, so its height is a difference in z, not y.
  return corners[1].z - corners[0].z;
}

std::optional<GameFieldBoundariesData> GameFieldBoundaries::LayoutFor(const std::vector<GameFieldBoundariesData>& positions,
                                                                      int bottlesCount) {
  // The first match wins, so the layouts must be sorted by rising count: with 6, 10 and 14, eight
  // bottles get the layout for 10, and fifteen get none.
  for (const GameFieldBoundariesData& layout : positions) {
    if (layout.BottlesCount >= bottlesCount) return layout;
  }
  return std::nullopt;
}

void GameFieldBoundaries::UpdateGameField(int bottlesCount) {
  engine::RectTransform* rect = rect_.Get();
  const auto layout = LayoutFor(positions_, bottlesCount);
  if (rect == nullptr || !layout) return;
  // Only the vertical position comes from the layout; x stays.
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, layout->VerticalPosition});
  rect->SetSizeDelta({rect->GetRect().width, layout->Height});
}

void BackgroundProvider::UpdateView(const std::string& backgroundTemplate) {
  engine::Transform* root = root_.Get();
  if (root == nullptr || templates_ == nullptr) return;
  for (engine::Transform* child : root->Children()) engine::Destroy(child->GetGameObject());
  const GameMode mode = levels_->CurrentMode();
  engine::Log::Info("Mode " + engine::EnumToName(mode));
  engine::GameObject& background = templates_->Instantiate(backgroundTemplate, root);
  // A template without this component is still shown, just not adapted to the mode.
  if (auto* level = background.GetComponent<LevelBackground>()) level->UpdateView(mode);
}

}  // namespace Game
