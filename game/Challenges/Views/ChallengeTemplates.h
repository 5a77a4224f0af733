#pragma once

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"

namespace Game {

class ChallengeCompletedWindow;

// The template types of the challenges' windows and views.
void RegisterChallengeTemplates(engine::ComponentRegistry& registry);
// The completed window's parts and buttons, for the windows built on it.
void ConfigureChallengeCompletedWindow(ChallengeCompletedWindow& window, const nlohmann::json& properties,
                                       const engine::TemplateContext& context);

}  // namespace Game
