/*
 * Turns the sort levels order into JSON text and logs it once when the component starts. The whole
 * text is built first and then cut, so a long order can end in the middle of a name.
 */
#include "game/SortGame/Debug/SortLevelsOrderConfigDebug.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/debugpanel/DebugComponentTypes.h"

namespace Game {

std::string SortLevelsOrderText(const SortLevelsOrder& order, std::size_t limit) {
  const ModeLevelsOrder& levels = order.Vantrel;
  // The ordered type keeps the tutorial list first; plain json would sort "MainLevelsOrder" ahead
  // of it.
  const nlohmann::ordered_json json = {
      {"Vantrel", {{"TutorialLevelsOrder", levels.TutorialLevelsOrder}, {"MainLevelsOrder", levels.MainLevelsOrder}}}};
  const std::string text = json.dump();
  return text.substr(0, std::min(limit, text.size()));
}

void SortLevelsOrderConfigDebug::Start() { engine::Log::Info(SortLevelsOrderText(configs_->LevelsOrder, LogLimit)); }

void SortLevelsOrderConfigDebug::Register(engine::ComponentRegistry& registry) {
  Corvath::DebugPanel::DebugComponentTypes::Register<SortLevelsOrderConfigDebug>(registry,
                                                                                 "SortLevelsOrderConfigDebug");
}

}  // namespace Game
