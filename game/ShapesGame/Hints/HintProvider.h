/*
 * Declares the provider that pays for hints, with its state split by lifetime. The stock, the
 * grant flag and the used count are stored preferences, while the paid count lives in memory.
 * Reading a count before Initialize gives 0, but changing one needs Initialize to have run.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/ShapesGame/Hints/Hint.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/ShapesGame/Settings/HintSettings.h"
#include "game/Shared/BoosterEvent.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

// hint, signalBus, view and settings are dereferenced unchecked and must be set; only advertiser
// may be null.
struct HintProviderParts {
  std::shared_ptr<IHint> hint;
  // None bound: no rewarded ad is ever ready.
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
  std::shared_ptr<engine::SignalBus> signalBus;
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view;
  std::shared_ptr<HintSettings> settings;
};

// The hint wallet: the stock kept in the preferences, the starting stock granted once per installation,
// gifts and purchases added, one hint spent per press, or a rewarded ad when the stock is empty.
class HintProvider final : public IHintProvider, public engine::IInitializable {
 public:
  static constexpr const char* Placement = "LevelHint";

  explicit HintProvider(HintProviderParts parts) : parts_(std::move(parts)) {}
  void Initialize() override;

  int HintCount() const override { return storedHintCount_ ? storedHintCount_->Value() : 0; }
  int UsedHintCount() const override { return usedHintCount_ ? usedHintCount_->Value() : 0; }
  int UsedPaidHintCount() const override { return usedPaidHintCount_; }
  engine::Subscription OnHintCountChange(std::function<void(const HintCountChanged&)> handler) override {
    return countChanged_.Subscribe(std::move(handler));
  }
  engine::Subscription OnHintUsed(std::function<void()> handler) override {
    return hintUsed_.Subscribe([handler = std::move(handler)] { handler(); });
  }
  void AddHints(int count) override { SetStock(HintCount() + count); }
  void RemoveHints(int count) override;
  void TryUseHint() override;
  bool HintedFiguresNotOnPositions() const override { return AnyOffPlace(true); }
  bool NotHintedFiguresNotOnPositions() const override { return AnyOffPlace(false); }

 private:
  void SetStock(int count);
  void UseFreeHint();
  engine::Task<void> UsePaidHint();
  // The hint shown and counted, whoever paid for it.
  void ShowHint();
  void ResetLevelCounters();
  void OnGift(const ClaimGift& gift);
  bool AnyOffPlace(bool hinted) const;
  // usedAd is empty when no ad was shown, false when one ended unwatched and true when it was
  // watched.
  void FireTried(bool hasFreeHints, std::optional<bool> usedAd) const;

  HintProviderParts parts_;
  // Empty until Initialize, since the constructor only stores the parts.
  std::optional<Corvath::Utils::StoredPreference<int>> storedHintCount_;
  std::optional<Corvath::Utils::StoredPreference<bool>> isInitialHintsAdded_;
  std::optional<Corvath::Utils::StoredPreference<int>> usedHintCount_;
  // Not stored: a new provider starts at 0 even where the used count was kept.
  int usedPaidHintCount_ = 0;
  // Raised by SetStock, and after a paid hint with the count unchanged.
  BoosterEvent<HintCountChanged> countChanged_;
  BoosterEvent<HintUsed> hintUsed_;
  // The handlers capture this. Being declared last, the subscriptions are destroyed before the
  // fields those handlers use.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
