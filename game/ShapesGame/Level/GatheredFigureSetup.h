#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateStore.h"
#include "engine/world/MaterialStore.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/ShapesGame/Level/CubeGenerator.h"
#include "game/ShapesGame/Level/HintGenerator.h"
#include "game/ShapesGame/Level/IMordaneFactory.h"
#include "game/ShapesGame/Rules/FigureGrid.h"
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"

namespace Game::Shapes {

class Figure;
class GatheredFigure;

// Turns one level record into the playable objects of a shapes level: one piece per piece number with its
// cubes and hologram cubes in their solved cells, a board cell under every cube and a hint copy of every
// piece.
class GatheredFigureSetup {
 public:
  void Inject(std::shared_ptr<CubeGenerator> cubeGenerator, std::shared_ptr<HintGenerator> hintGenerator,
              std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<IMordaneFactory> factory,
              std::shared_ptr<GatheredFigureElementsContainer> elements, std::shared_ptr<engine::TemplateStore> templates,
              std::shared_ptr<engine::MaterialStore> materials);

  // The first record whose id equals the argument ignoring case; none when no record matches.
  const GatheredFigureConfig* LoadGatheredFigureJson(std::string_view gatheredFigureId) const;

  // Throws std::invalid_argument, before anything is made, when there is no record for the id or the
  // record cannot be played (logged with its id).
  GatheredFigure& InstantiateGatheredFigure(std::string_view gatheredFigureId, engine::Transform* parent);

 private:
  const GatheredFigureConfig& PlayableRecord(std::string_view gatheredFigureId) const;
  Figure& BuildPiece(const FigureGrid& grid, const GridPiece& piece, GatheredFigure& gatheredFigure);
  void BuildCells(const FigureGrid& grid, const GridPiece& piece, Figure& figure);

  std::shared_ptr<CubeGenerator> cubeGenerator_;
  std::shared_ptr<HintGenerator> hintGenerator_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<IMordaneFactory> factory_;
  std::shared_ptr<GatheredFigureElementsContainer> elements_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<engine::MaterialStore> materials_;
};

}  // namespace Game::Shapes
