/*
 * Turns a gathered figure into JSON and back, and splits its matrix into pieces through the game's
 * own FigureGrid, with columns of unequal length refused on reading.
 */
#include "tools/levelgen/GatheredFigure.h"

#include "tools/levelgen/ContentJson.h"

namespace levelgen {

std::vector<FigurePiece> PiecesOf(const GatheredFigureConfig& figure) {
  return Game::Shapes::FigureGrid(figure.FigureMatrix).Pieces();
}

nlohmann::ordered_json ToJson(const GatheredFigureConfig& figure) {
  return nlohmann::ordered_json{{"GatheredFigureId", figure.GatheredFigureId}, {"FigureMatrix", figure.FigureMatrix}};
}

GatheredFigureConfig GatheredFigureFromJson(const nlohmann::json& json) {
  auto record = ReadContentRecord<Game::Shapes::GatheredFigureConfig>(json, "a gathered figure");
  // An empty matrix passes: the body does not run, so front() is not called on it.
  for (const auto& column : record.FigureMatrix) {
    if (column.size() != record.FigureMatrix.front().size()) {
      throw ContentError("\"FigureMatrix\" columns differ in length");
    }
  }
  return record;
}

}  // namespace levelgen
