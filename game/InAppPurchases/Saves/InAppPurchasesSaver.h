#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/InAppPurchases/Saves/PurchasesSaveModel.h"

namespace Game::InAppPurchases {

// Keeps "InAppPurchases": the bundles' and the ladder's state and the receipts of granted purchases.
class InAppPurchasesSaver final : public Corvath::Saves::SaveableComponent<PurchasesSaveModel> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<engine::SignalBus>>;
  InAppPurchasesSaver(std::shared_ptr<Corvath::Saves::SaveableServices> services, std::shared_ptr<engine::SignalBus> signals)
      : SaveableComponent(std::move(services)), signals_(std::move(signals)) {}

  PurchasesSaveModel& SaveData() { return save_; }
  bool IsInitialized() const { return isInitialized_; }

  PurchasesSaveModel Serialize() override { return save_; }
  void Deserialize(const PurchasesSaveModel& save, Corvath::Saves::UtcTime) override;
  void Save() { ScheduleSave(); }

  // The entry of that bundle (ignoring case); a new one is appended when there is none, saved with the next
  // save of the file.
  BundleProductSave& GetBundleSave(const std::string& bundleId);
  bool IsLadderProposalCompleted(const std::string& ladderProposalId) const;
  bool IsLadderProposalUnlocked(const std::string& ladderProposalId) const;

  // Exact: a transaction id is the store's own text.
  bool HasReceipt(const std::string& transactionId) const;
  void AddReceipt(PurchaseReceipt receipt);
  bool HasAdsRemovingReceipt() const;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  PurchasesSaveModel save_;
  bool isInitialized_ = false;
};

}  // namespace Game::InAppPurchases
