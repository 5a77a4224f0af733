#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::InAppPurchases {

// The offer and claim windows of the bundles, their product view and the layout types below.
void RegisterBundleTemplates(engine::ComponentRegistry& registry);
// The bundles' own layout and effect types, "CustomUiGrid" (as "GridLayoutGroup") and "BundleButtonShine"
// (target, fadeDuration, stepFadeDuration, fadeInEase, fadeOutEase, alphaVal, delayBetweenSteps).
void RegisterBundleLayoutTypes(engine::ComponentRegistry& registry);

}  // namespace Game::InAppPurchases
