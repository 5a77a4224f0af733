/*
 * Puts the current block skin on the pieces of the level on screen. UpdateViews fetches the pieces
 * and the skin, then hands each piece to Dress, which picks a look by cube number and gives it to
 * the cube and the hint copy.
 */
#include "game/ShapesGame/Skins/ShapesGameSkinsApplier.h"

#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/HintFigure.h"

namespace Game::Shop {

void ShapesGameSkinsApplier::UpdateViews() {
  const auto figures = level_->Figures();
  // Checked before the skin, so that having no level on screen stays silent even when there is no
  // skin either.
  if (!figures) return;
  const ShapesBlocksShopItemSettings* skin = skins_->GetCurrentSkin();
  if (skin == nullptr) {
    warnings_.Report("no current block skin; the pieces keep their look");
    return;
  }
  for (Shapes::Figure* figure : *figures) Dress(*figure, *skin);
}

// A piece's cubes all carry its number, so its hint copy takes the look of each of them alike.
void ShapesGameSkinsApplier::Dress(Shapes::Figure& figure, const ShapesBlocksShopItemSettings& skin) {
  const ShapesBlocksSkin& data = skin.GetSkinData();
  Shapes::HintFigure* hint = figure.GetHintFigure();
  for (Shapes::Cube* cube : figure.Cubes()) {
    const auto look = CubeSkinLooks::For(data.Materials, data.Sprites, cube->Id(), *materials_);
    // Skips the hint cubes as well, so a piece and its hint copy keep matching looks. With two
    // sprites and no materials, pieces 0 and 1 are dressed and piece 2 ends up here.
    if (!look) {
      warnings_.Report("piece " + std::to_string(cube->Id()) + " has no look in block skin " + skin.Id);
      continue;
    }
    cube->UpdateView(look->material, look->sprite);
    if (hint == nullptr) continue;
    for (Shapes::HintCube* hintCube : hint->Cubes()) hintCube->UpdateView(look->material, look->sprite);
  }
}

}  // namespace Game::Shop
