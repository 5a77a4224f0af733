#include "tools/levelgen/GatheredFigure.h"

#include <algorithm>

#include "tools/levelgen/JsonFields.h"

namespace levelgen {

std::vector<FigurePiece> PiecesOf(const GatheredFigureConfig& figure) {
  std::vector<FigurePiece> pieces;
  for (int y = 0; y < figure.Height(); ++y) {
    for (int x = 0; x < figure.Width(); ++x) {
      const int number = figure.FigureMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      if (number < 0) {
        continue;
      }
      auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const FigurePiece& p) { return p.number == number; });
      if (piece == pieces.end()) {
        pieces.push_back(FigurePiece{number, {}, x, x, y, y});
        piece = pieces.end() - 1;
      }
      piece->cells.push_back({x, y});
      piece->minX = std::min(piece->minX, x);
      piece->maxX = std::max(piece->maxX, x);
      piece->minY = std::min(piece->minY, y);
      piece->maxY = std::max(piece->maxY, y);
    }
  }
  return pieces;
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
