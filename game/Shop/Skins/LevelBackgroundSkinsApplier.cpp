/*
 * Hands the current background skin's template to the background on screen. A missing background
 * ends the call silently, a missing skin with a warning.
 */
#include "game/Shop/Skins/LevelBackgroundSkinsApplier.h"

namespace Game::Shop {

void LevelBackgroundSkinsApplier::UpdateViews() {
  BackgroundProvider* background = background_->Instance();
  if (background == nullptr) return;
  const BackgroundShopItemSettings* skin = skins_->GetCurrentSkin();
  if (skin == nullptr) {
    warnings_.Report("no current background skin; the background stays as it is");
    return;
  }
  background->UpdateView(skin->GetSkinData().Template);
}

}  // namespace Game::Shop
