/*
 * Finds a bundle's look by id with a linear search; the pointer returned points into Bundles, so
 * changing that vector can invalidate it.
 */
#include "game/InAppPurchases/Bundles/BundleSettings.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Game::InAppPurchases {

const IapBundleProductSettings* IapBundleProductsSettings::GetSettings(std::string_view id) const {
  const auto found = std::find_if(Bundles.begin(), Bundles.end(),
                                  [&](const auto& entry) { return engine::EqualsIgnoringCase(entry.Id, id); });
  return found == Bundles.end() ? nullptr : &*found;
}

}  // namespace Game::InAppPurchases
