#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"

namespace Game::InAppPurchases {

// A level's outermost point towards one screen corner, on the main canvas (origin at its centre).
struct CornerPoint {
  Game::InAppPurchases::Corner Corner = Game::InAppPurchases::Corner::UpperLeft;
  engine::Vector2 Point{};
};

struct ChosenPlacement {
  engine::Vector2 Position{};
  Game::InAppPurchases::Corner Corner = Game::InAppPurchases::Corner::UpperLeft;
};

// The centre of a button of that size placed at an offset from a corner of the canvas.
engine::Vector2 ButtonCentre(const GameViewElementPlacement& placement, engine::Vector2 canvasSize,
                             engine::Vector2 buttonSize);

// The first placement, in order, whose button (grown by the outline) leaves the level's point of its corner
// outside; a corner the level has no point for is skipped. None when every placement overlaps.
std::optional<ChosenPlacement> ChoosePlacement(const std::vector<GameViewElementPlacement>& placements,
                                               const std::vector<CornerPoint>& corners, engine::Vector2 canvasSize,
                                               engine::Vector2 buttonSize, float outline);

}  // namespace Game::InAppPurchases
