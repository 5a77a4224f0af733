#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GiftBoxModel.h"

namespace Game {

// The pending gift boxes. The list is the gift box record's own (the saver lives as long as this service),
// handed over at the first home start; a box drawn before that waits in a list of its own and joins the
// record's boxes behind them.
class GiftBoxStatus final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit GiftBoxStatus(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  // Appends each drawn box and removes each claimed one.
  void Initialize() override;

  // Null until the record's list was handed over (or a box was drawn).
  std::vector<GiftBoxModel>* GiftBoxes() { return giftBoxes_; }
  void ShareGiftBoxes(std::vector<GiftBoxModel>& recordBoxes);

  bool NeedToShowRankUpdatedWindow() const { return Has(GiftSource::RankUpdate); }
  bool NeedToShowStageGoalReachedWindow() const { return Has(GiftSource::StageGoalReached); }
  bool NeedToShowJigsawPassedWindow() const { return Has(GiftSource::JigsawPuzzlePassing); }
  // The oldest pending box of the source.
  std::optional<GiftBoxModel> GetGiftBox(GiftSource source) const;

 private:
  bool Has(GiftSource source) const { return GetGiftBox(source).has_value(); }
  void Add(GiftBoxModel box);
  void Remove(const GiftBoxModel& box);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<GiftBoxModel>* giftBoxes_ = nullptr;
  std::vector<GiftBoxModel> ownBoxes_;
  engine::Subscription prepareGiftBox_;
  engine::Subscription claimGiftBox_;
};

}  // namespace Game
