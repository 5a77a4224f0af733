/*
 * Rebuilds the "LevelSave" object with "NewLevel" in front; both refusals come before the document
 * is touched.
 */
#include "game/Shared/Saves/MordaneConverter.h"

#include "framework/saves/SaveFormatError.h"

namespace Game {

using Corvath::Saves::Json;
using Corvath::Saves::SaveFormatError;

void MordaneConverter::ConvertInternal(Json& document) const {
  const auto level = document.find("LevelSave");
  if (level == document.end() || !level->is_object()) throw SaveFormatError("the save has no \"LevelSave\" record");
  if (level->contains("NewLevel")) throw SaveFormatError("\"LevelSave\" already has \"NewLevel\"");
  // Filling a fresh object, instead of adding to the old one, is what puts the member first where
  // Json keeps insertion order.
  Json converted = Json::object();
  converted["NewLevel"] = 1;
  converted.update(*level);
  *level = std::move(converted);
}

}  // namespace Game
