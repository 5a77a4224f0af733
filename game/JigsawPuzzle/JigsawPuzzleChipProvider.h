#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/JigsawPuzzle/JigsawTutorialStatus.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// The chip wallet: one chip opens one tile.
class IJigsawPuzzleChipProvider {
 public:
  virtual ~IJigsawPuzzleChipProvider() = default;
  virtual int ChipsCount() const = 0;
  virtual void SetChipsCount(int count) = 0;
  virtual bool AbleToPutChip() const = 0;
  virtual void TakeChip() = 0;
  // Also lets the gallery's home button be used.
  virtual void AddChips(int count) = 0;
  // One chip for a watched rewarded ad.
  virtual engine::Task<void> WatchAdToGetChip() = 0;
};

// The wallet kept under "local:StoredChipsCount", filled by jigsaw gifts and rewarded ads.
class JigsawPuzzleChipProvider final : public IJigsawPuzzleChipProvider, public engine::IInitializable {
 public:
  static constexpr const char* Placement = "JigsawPuzzle";

  // No advertiser: no rewarded ad is ever ready.
  JigsawPuzzleChipProvider(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                           std::shared_ptr<JigsawTutorialStatus> tutorialStatus)
      : signalBus_(std::move(signalBus)), advertiser_(std::move(advertiser)), tutorialStatus_(std::move(tutorialStatus)) {}

  void Initialize() override;

  int ChipsCount() const override { return storedChipsCount_ ? storedChipsCount_->Value() : 0; }
  void SetChipsCount(int count) override;
  bool AbleToPutChip() const override { return ChipsCount() > 0; }
  void TakeChip() override { SetChipsCount(ChipsCount() - 1); }
  void AddChips(int count) override;
  engine::Task<void> WatchAdToGetChip() override;

 private:
  void OnGift(const ClaimGift& gift);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<JigsawTutorialStatus> tutorialStatus_;
  std::optional<Corvath::Utils::StoredPreference<int>> storedChipsCount_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
