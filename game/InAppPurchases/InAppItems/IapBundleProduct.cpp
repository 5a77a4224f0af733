/*
 * Grants a bundle's contents entry by entry and answers questions about its offer run. SetBought
 * sends the configured entries to the services that keep them, then calls the purchased handler.
 * The run state is derived on demand from the times in the saved record, which is found by the
 * configured id, so Init has to come first.
 */
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"

namespace Game::InAppPurchases {
namespace {

std::vector<std::string> NotBoughtBottleSkins(const Shop::IShop& shop) {
  std::vector<std::string> ids;
  for (const auto& item : shop.GetItemsOfGroup(Shop::ShopGroup::SortBottles)) {
    if (!item->IsBought()) ids.push_back(item->Id());
  }
  return ids;
}

}  // namespace

void IapBundleProduct::Init(IapBundleConfig config, std::optional<IapBundleOfferConfig> offer) {
  config_ = std::move(config);
  offer_ = std::move(offer);
}

void IapBundleProduct::SetBought() {
  // Cleared first, so a grant that gifts no skin does not report the skin of an earlier one.
  lastGiftedSkin_.reset();
  for (const ShopProductConfig& item : config_.ShopProductsList) GrantItem(item);
  if (purchased_) purchased_(*this);
}

void IapBundleProduct::GrantItem(const ShopProductConfig& item) {
  const auto is = [&](std::string_view id) { return engine::EqualsIgnoringCase(item.ProductId, id); };
  if (is("no_ads")) {
    grant_.adDisabler->RemoveAds();
  } else if (is("coins")) {
    grant_.coins->SetAmount(static_cast<float>(item.Count));
    grant_.coins->Calculate();
    grant_.coins->Apply();
  } else if (is("undo")) {
    // SetUndoCount takes the new total, so the bought undos are added to those left: 2 and 3 give
    // 5.
    grant_.undo->SetUndoCount(grant_.undo->UndoCount() + item.Count);
  } else if (is("extra_bottle")) {
    grant_.bottles->AddAdditionalBottles(item.Count);
  } else if (is("shapes_hints")) {
    grant_.hints->AddHints(item.Count);
  } else if (is("random_bottle_skin")) {
    // Every skin owned: the entry has nothing to give, the rest of the bundle is still granted.
    const auto open = NotBoughtBottleSkins(*grant_.shop);
    if (!open.empty()) {
      grant_.shop->GiftItem(Shop::ShopGroup::SortBottles);
      // The gifted skin is the one missing from the second list: {a, b, c} before and {a, c} after
      // give b.
      const auto left = NotBoughtBottleSkins(*grant_.shop);
      const auto gifted = std::find_if(open.begin(), open.end(), [&](const auto& id) {
        return std::find(left.begin(), left.end(), id) == left.end();
      });
      if (gifted != open.end()) lastGiftedSkin_ = *gifted;
    } else {
      engine::Log::Warning("[Iap bundles] " + config_.Id + ": no bottle skin left to gift");
    }
  }
}

// Matches ids as GrantItem does, so the receipt's flag agrees with the grant.
bool IapBundleProduct::RemovesAds() const {
  return std::any_of(config_.ShopProductsList.begin(), config_.ShopProductsList.end(),
                     [](const auto& item) { return engine::EqualsIgnoringCase(item.ProductId, "no_ads"); });
}

bool IapBundleProduct::HoldsAdsItem() const {
  return std::any_of(config_.ShopProductsList.begin(), config_.ShopProductsList.end(),
                     [](const auto& item) { return item.ProductId.find("ads") != std::string::npos; });
}

float IapBundleProduct::GetHoursLeft(Corvath::Saves::UtcTime now) const {
  // Without an offer the duration is 0; without a readable start the full duration is returned.
  // The result goes negative once time is up: 24 hours with 90000 seconds passed give -1.
  const float duration = offer_ ? offer_->BundleOfferDurationHours : 0.0f;
  const auto start = ParseInvariantDateTime(Save().StartDateTime.value_or(""));
  if (!start) return duration;
  const auto passed = std::chrono::duration_cast<std::chrono::seconds>(now - *start);
  return duration - static_cast<float>(static_cast<double>(passed.count()) / 3600.0);
}

// A start without an end is a running offer; both set means ended, and no start means neither.
bool IapBundleProduct::IsStarted() const {
  const BundleProductSave& save = Save();
  return !save.StartDateTime.value_or("").empty() && save.EndDateTime.value_or("").empty();
}

bool IapBundleProduct::IsEnded() const {
  const BundleProductSave& save = Save();
  return !save.StartDateTime.value_or("").empty() && !save.EndDateTime.value_or("").empty();
}

}  // namespace Game::InAppPurchases
