#pragma once

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game::InAppPurchases {

// The store purchases: the gateway over the store, the purchase processor, the product list, the purchases
// record, the remove-ads offer, the offer ladder, the offer bundles, and the command rows that start the store and follow what
// it says the player owns.
class InAppPurchasesInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.InAppPurchases"; }

 private:
  void DeclareSignals() const;
  void BindServices() const;
  void BindProposalsLadder() const;
  void BindBundles() const;
  void BindRows() const;
};

}  // namespace Game::InAppPurchases
