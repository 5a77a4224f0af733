/*
 * Passes the ladder's questions straight to the lazily held bundle controller and keeps no copy of
 * the answers.
 */
#include "game/InAppPurchases/ProposalsLadder/BundleOffersState.h"

#include "game/InAppPurchases/Bundles/IapBundlesController.h"

namespace Game::InAppPurchases {

bool BundleOffersState::IsInitialized() const { return bundles_->IsInitialized(); }

bool BundleOffersState::IsAnyBundleRunning() const { return !bundles_->StartedBundles().empty(); }

}  // namespace Game::InAppPurchases
