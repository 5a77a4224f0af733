/*
 * On start the window asks the hint system for the current hint, and either closes at once or
 * fills its pictures from the current cube and bottle skins and then reports itself opened. The
 * two fill functions are static and work only on their arguments, so they can run without a
 * window. Destruction reports the close on both paths, so a close can arrive without an open
 * before it.
 */
#include "game/SortGame/ColorHint/ColorHintWindow.h"

#include <algorithm>
#include <string>

namespace Game {

void ColorHintWindow::ShowColors(const std::vector<std::int32_t>& colors, const Shop::SortCubesSkin* skin,
                                 const std::vector<engine::Image*>& images) {
  if (skin == nullptr) return;
  const std::size_t shown = std::min(colors.size(), images.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const std::int32_t id = colors[i];
    // The sign is tested before the cast, which would turn -1 into a huge index. A skipped id
    // still uses up its picture.
    if (id < 0 || static_cast<std::size_t>(id) >= skin->Sprites.size() || images[i] == nullptr) continue;
    images[i]->SetSprite(skin->Sprites[static_cast<std::size_t>(id)]);
  }
}

void ColorHintWindow::ShowBottles(const Shop::SortBottleShopItemSettings* skin, const Shop::ShopIconSettings& icons,
                                  const std::vector<engine::Image*>& images) {
  if (skin == nullptr) return;
  const std::string preview = icons.GetSpriteFor(skin->Id, Shop::IconType::LargePreview);
  if (preview.empty()) return;
  for (engine::Image* image : images) {
    if (image != nullptr) image->SetSprite(preview);
  }
}

void ColorHintWindow::Start() {
  const auto hint = hints_->GetCurrColorHint();
  if (!hint) {
    Close();
    return;
  }
  const Shop::SortCubesShopItemSettings* skin = cubes_ ? cubes_->GetCurrentSkin() : nullptr;
  ShowColors(*hint, skin != nullptr ? &skin->GetSkinData() : nullptr, cubesImages_);
  ShowBottles(bottles_->GetCurrentSkin(), *icons_, bottleImages_);
  hints_->OnWindowOpened();
}

// However the window goes (its button, a scene change, no hint to show after an ad), the level takes input
// and the clock runs again.
void ColorHintWindow::OnDestroy() {
  if (hints_) hints_->OnWindowClosed();
}

}  // namespace Game
