/*
 * Spends a stored extra bottle or a rewarded ad to enlarge the field of a sort level.
 * TryGetAdditionalBottle picks the way to pay, and both ways end in AddParts, which changes the
 * field, the capability's count and the model's total together. Level signals reset the per-level
 * state, while the stock carries over from level to level. Input is blocked before each paid use
 * and resumed after it, and each attempt is reported by one signal, refused ones included.
 */
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/SortGame/Rules/AdditionalBottleParts.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

AdditionalBottleSystem::AdditionalBottleSystem(AdditionalBottleSystemParts parts) : parts_(std::move(parts)) {}

void AdditionalBottleSystem::Initialize() {
  stock_.emplace("StoredAdditionalBottlesCount", InitialAdditionalBottlesCount);
  engine::SignalBus& bus = *parts_.signalBus;
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { Reset(); }));
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] { Reset(); }));
  subscriptions_.push_back(bus.Subscribe<LevelCreated>([this] { Reset(); }));
  subscriptions_.push_back(bus.Subscribe<ResetSortLevelModel>([this] { Reset(); }));
  subscriptions_.push_back(bus.Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnGift(gift); }));
  // The time attack's offer exists only where its feature is installed.
  if (bus.IsDeclared<UsedTimeAttackExtraBottleOffer>()) {
    subscriptions_.push_back(bus.Subscribe<UsedTimeAttackExtraBottleOffer>([this] { OnTimeAttackExtraBottleOffer(); }));
  }
}

// Needs Initialize to have run, since the stock does not exist before it. The value is stored
// first, so a handler that reads the count sees the new one.
void AdditionalBottleSystem::SetAdditionalBottlesCount(int count) {
  stock_->SetValue(count);
  countChanged_.Raise({count});
}

// With 4 parts per ad, a maximum of 8 and one watched ad, this gives 4.0.
float AdditionalBottleSystem::AdBottleUsed() const {
  return static_cast<float>(AdditionalBottleParts::AdParts(Config().additionalBottlePartPerAd, adUsageCounter_,
                                                           Config().maxAdditionalBottlePartsOnLevel));
}

// The level's maximum is checked first, so a full level costs neither a stored bottle nor an ad.
// The ad is the fallback only when the stock is empty.
void AdditionalBottleSystem::TryGetAdditionalBottle() {
  if (!AbleToUseAdditionalBottle()) {
    FireTried(false, std::nullopt);
  } else if (HaveAdditionalBottles()) {
    UseStoredBottle();
  } else {
    WatchAd();
  }
}

// The attempt is reported after the stock went down, so its handlers read the remaining count.
void AdditionalBottleSystem::UseStoredBottle() {
  parts_.signalBus->Fire<BlockInput>();
  AddParts();
  SetAdditionalBottlesCount(AdditionalBottlesCount() - 1);
  FireTried(true, std::nullopt);
  parts_.signalBus->Fire<ResumeInput>();
}

engine::Task<void> AdditionalBottleSystem::WatchAd() {
  // Leaves before input is blocked, so there is nothing to resume on this path.
  if (!parts_.advertiser || !parts_.advertiser->IsRewardedAdReady()) {
    FireTried(false, std::nullopt);
    co_return;
  }
  parts_.signalBus->Fire<BlockInput>();
  // TryGetAdditionalBottle does not await this task, so a failure has to be handled here. Catching
  // it also lets the method reach ResumeInput; otherwise a failed ad would leave input blocked.
  try {
    const Corvath::Ads::ShownAdResult shown = co_await parts_.advertiser->ShowRewardedAd(Placement);
    const bool watched = shown.AdResult == Corvath::Ads::AdResult::Watched;
    // Reported for an ad that was not watched to the end too; only a watched one counts and adds
    // parts.
    FireTried(false, watched);
    if (watched) {
      ++adUsageCounter_;
      AddParts();
    }
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  parts_.signalBus->Fire<ResumeInput>();
}

// A time attack adds a whole bottle a use. The widening stays within the level's maximum, so the parts on
// the field always equal the model's total.
void AdditionalBottleSystem::AddParts() {
  IAdditionalBottleCapability& capability = *parts_.capability;
  const auto challenge = parts_.challenges->CurrentChallenge();
  const bool timeAttack = parts_.challenges->Active() && challenge && challenge->IsTimeAttack;
  const int perUse = timeAttack ? capability.GetMaxBottleCapacity() : Config().additionalBottlePartPerAd;
  // With 2 parts per use and a maximum of 3, the first use plans a new bottle of 2 slots and the
  // second plans a widening by 1.
  const AdditionalBottlePlan plan =
      AdditionalBottleParts::Plan(capability.LevelCapacity(), perUse, capability.GetMaxCapacityOnLevel());
  // Widening comes before the new bottles, since it acts on the last bottle and would otherwise
  // hit one just added. The count grows only together with the field, so without a level neither
  // changes.
  if (plan.widen > 0 && parts_.field->HasLevel()) {
    capability.IncreaseCapacity(plan.widen);
    parts_.field->WidenLastBottle(plan.widen);
    ChangedField();
  }
  for (const int slots : plan.newBottles) {
    if (!parts_.field->HasLevel()) break;
    capability.IncreaseCapacity(slots);
    parts_.field->AddEmptyBottle(slots);
    ChangedField();
  }
  if (!capability.CanIncreaseCapacity()) ableChanged_.Raise({false});
  // Copied once at the end; the signals sent by ChangedField above still find the total from
  // before this use.
  parts_.model->AdditionalBottles = capability.LevelCapacity();
  // The namespace is needed because the class has a method of the same name, which would hide the
  // signal's type here.
  parts_.signalBus->Fire<Game::AdditionalBottleUsed>();
}

// The snapshot after the change replaces the one before it, so a bottle never becomes an undo step.
void AdditionalBottleSystem::ChangedField() {
  // The signal goes first: the new snapshot has to exist before the one in front of it is dropped.
  parts_.signalBus->Fire<SortLevelViewUpdated>();
  parts_.controller->RemovePreviousState();
}

// Announces true without asking the capability, which reloads its own count through its own
// subscriptions. The stock is left alone.
void AdditionalBottleSystem::Reset() {
  adUsageCounter_ = 0;
  ableChanged_.Raise({true});
}

void AdditionalBottleSystem::OnGift(const ClaimGift& gift) {
  if (gift.Gift != GiftType::SortAdditionalBottle) return;
  engine::Log::Info("[AdditionalBottleSystem] GiftClaimed +" + std::to_string(gift.Count) +
                    " additional bottle(s) in sort mode.");
  AddAdditionalBottles(gift.Count);
}

// An empty usedAd means that no ad was shown, false that one was shown but not watched, and true
// that it was watched.
void AdditionalBottleSystem::FireTried(bool hasFreeBottles, std::optional<bool> usedAd) {
  parts_.signalBus->Fire(TryUseAdditionalBottle{hasFreeBottles, usedAd});
}

}  // namespace Game
