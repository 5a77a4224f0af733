/*
 * Registers the offers' configuration and answers its lookups by id. The four getters share one
 * linear search and differ only in the list they pass and the member they read as the key.
 */
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(IapConfigs, Game::IapConfigs)

namespace Game {

namespace {

// The key is a parameter because offers keep their id in BundleId and the other entries in Id.
// Case is ignored, so of "Pack" and "pack" the earlier entry wins.
template <class Entry, class Key>
const Entry* FirstIapEntry(const std::vector<Entry>& entries, std::string_view id, Key key) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return engine::EqualsIgnoringCase(key(entry), id); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const IapBundleConfig* IapConfigs::GetIapBundle(std::string_view bundleId) const {
  return FirstIapEntry(IapProductsConfig.IapProductBundles, bundleId, [](const auto& e) { return e.Id; });
}

const IapPackConfig* IapConfigs::GetIapPack(std::string_view packId) const {
  return FirstIapEntry(IapProductsConfig.IapPacks, packId, [](const auto& e) { return e.Id; });
}

// Searches the plain products only: the id of a pack or bundle is not found here, although both
// types derive from IapProductConfig.
const IapProductConfig* IapConfigs::GetIapProduct(std::string_view productId) const {
  return FirstIapEntry(IapProductsConfig.IapProducts, productId, [](const auto& e) { return e.Id; });
}

const IapBundleOfferConfig* IapConfigs::GetIapBundleOffer(std::string_view bundleId) const {
  return FirstIapEntry(IapBundlesOffersConfig.BundleOfferConfigs, bundleId, [](const auto& e) { return e.BundleId; });
}

}  // namespace Game
