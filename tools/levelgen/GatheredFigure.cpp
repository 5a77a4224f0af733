#include "tools/levelgen/GatheredFigure.h"

#include "tools/levelgen/JsonFields.h"

namespace levelgen {

std::vector<FigurePiece> PiecesOf(const GatheredFigureConfig& figure) {
  return Game::Shapes::FigureGrid(figure.FigureMatrix).Pieces();
}

nlohmann::ordered_json ToJson(const GatheredFigureConfig& figure) {
  return nlohmann::ordered_json{{"GatheredFigureId", figure.GatheredFigureId}, {"FigureMatrix", figure.FigureMatrix}};
}

GatheredFigureConfig GatheredFigureFromJson(const nlohmann::json& json) {
  JsonFields::RequireObject(json, "a gathered figure");
  GatheredFigureConfig figure;
  JsonFields::Read(json, "GatheredFigureId", figure.GatheredFigureId);
  if (const auto* columns = JsonFields::FindArray(json, "FigureMatrix")) {
    for (const auto& column : *columns) {
      JsonFields::RequireArray(column, "a \"FigureMatrix\" column");
      std::vector<int> cells;
      for (const auto& cell : column) {
        cells.push_back(JsonFields::ToInt(cell, "FigureMatrix"));
      }
      if (!figure.FigureMatrix.empty() && cells.size() != figure.FigureMatrix.front().size()) {
        throw ContentError("\"FigureMatrix\" columns differ in length");
      }
      figure.FigureMatrix.push_back(std::move(cells));
    }
  }
  return figure;
}

}  // namespace levelgen
