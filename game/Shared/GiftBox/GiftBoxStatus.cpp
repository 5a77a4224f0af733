/*
 * Turns the draw and claim signals into changes of one list of pending boxes. Until the record's
 * list is shared, new boxes collect in a private list; ShareGiftBoxes moves them over, and from
 * then on additions and removals edit the record itself. Both kinds of change fire
 * GiftBoxStatusUpdated, on which the saver schedules a save.
 */
#include "game/Shared/GiftBox/GiftBoxStatus.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void GiftBoxStatus::Initialize() {
  prepareGiftBox_ = signalBus_->Subscribe<PrepareGiftBox>([this](const PrepareGiftBox& prepared) {
    GiftBoxModel box{.GiftSource = prepared.Source, .Gifts = {}};
    for (GiftType type : prepared.Gifts)
      box.Gifts.push_back(GiftModel{.Type = type, .GameMode = GiftModeOf(type), .Count = 1});
    Add(std::move(box));
  });
  claimGiftBox_ = signalBus_->Subscribe<ClaimGiftBox>([this](const ClaimGiftBox& claimed) { Remove(claimed.GiftBox); });
}

void GiftBoxStatus::ShareGiftBoxes(std::vector<GiftBoxModel>& recordBoxes) {
  if (giftBoxes_ == &recordBoxes) return;
  std::move(ownBoxes_.begin(), ownBoxes_.end(), std::back_inserter(recordBoxes));
  ownBoxes_.clear();
  // Only the address is kept, so the record's vector must stay in place while this service is
  // used.
  giftBoxes_ = &recordBoxes;
}

std::optional<GiftBoxModel> GiftBoxStatus::GetGiftBox(GiftSource source) const {
  // Boxes still waiting in the private list are not found here, so the NeedToShow checks stay
  // false for them.
  if (giftBoxes_ == nullptr) return std::nullopt;
  const auto found = std::find_if(giftBoxes_->begin(), giftBoxes_->end(),
                                  [source](const GiftBoxModel& box) { return box.GiftSource == source; });
  if (found == giftBoxes_->end()) return std::nullopt;
  return *found;
}

void GiftBoxStatus::Add(GiftBoxModel box) {
  (giftBoxes_ != nullptr ? *giftBoxes_ : ownBoxes_).push_back(std::move(box));
  signalBus_->Fire<GiftBoxStatusUpdated>();
}

// Boxes are values here: the first equal pending box is the one claimed.
void GiftBoxStatus::Remove(const GiftBoxModel& box) {
  std::vector<GiftBoxModel>& boxes = giftBoxes_ != nullptr ? *giftBoxes_ : ownBoxes_;
  if (const auto found = std::find(boxes.begin(), boxes.end(), box); found != boxes.end()) boxes.erase(found);
  signalBus_->Fire<GiftBoxStatusUpdated>();
}

}  // namespace Game
