/*
 * Collects a level's pieces and its grid bounds provider from the hierarchy into weak references;
 * until Initialize() has run, Figures() is empty and SetActiveGrid() does nothing.
 */
#include "game/ShapesGame/Figures/GatheredFigure.h"

#include "engine/objects/GameObject.h"
#include "engine/world/Renderer.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

void GatheredFigure::Initialize() {
  figures_.Assign(GetGameObject().GetComponentsInChildren<Figure>(true));
  gridRootBoundsProvider_ = engine::MakeWeak(GetGameObject().GetComponentInChildren<GridRootBoundsProvider>(true));
}

void GatheredFigure::SetActiveGrid(bool isActive) {
  if (GridRootBoundsProvider* grid = gridRootBoundsProvider_.Get()) grid->GetGameObject().SetActive(isActive);
}

engine::Bounds GridRootBoundsProvider::GetBounds() const { return engine::Renderer::SubtreeBounds(GetGameObject()); }

}  // namespace Game::Shapes
