/*
 * Decides how a hint press is paid for and keeps the counts. TryUseHint goes to the stock or to a
 * rewarded ad; both paths report the attempt, and once paid they run the hint, raise the local
 * events and fire ShapesHintUsed. Initialize must come first, because it creates the stored values
 * that the other methods write through.
 */
#include "game/ShapesGame/Hints/HintProvider.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/ShapesGame/Ads/RewardedAd.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"

namespace Game::Shapes {

void HintProvider::Initialize() {
  storedHintCount_.emplace("StoredHintCount", 0);
  isInitialHintsAdded_.emplace("IsInitialHintsAdded", false);
  usedHintCount_.emplace("UsedHintCount", 0);
  // The flag is stored as well as the stock, so a later start skips the grant and keeps whatever
  // is left.
  if (!isInitialHintsAdded_->Value()) {
    AddHints(parts_.settings->startHintsCount);
    isInitialHintsAdded_->SetValue(true);
  }
  engine::SignalBus& bus = *parts_.signalBus;
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] { ResetLevelCounters(); }));
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { ResetLevelCounters(); }));
  subscriptions_.push_back(bus.Subscribe<LevelCompleted>([this] { ResetLevelCounters(); }));
  subscriptions_.push_back(bus.Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnGift(gift); }));
}

void HintProvider::SetStock(int count) {
  storedHintCount_->SetValue(count);
  countChanged_.Raise({count});
}

// Taking 7 from a stock of 5 gives max(-2, 0), so the stock stops at 0.
void HintProvider::RemoveHints(int count) { SetStock(std::max(HintCount() - count, 0)); }

void HintProvider::TryUseHint() {
  // The button blocked input; with nothing to hint nothing is charged and no ad is shown.
  if (!parts_.hint->CanHint()) {
    parts_.signalBus->Fire<ResumeInput>();
  } else if (HintCount() > 0) {
    UseFreeHint();
  } else {
    UsePaidHint();
  }
}

void HintProvider::UseFreeHint() {
  FireTried(true, std::nullopt);
  parts_.hint->Use();
  SetStock(HintCount() - 1);
  hintUsed_.Raise({});
  usedHintCount_->SetValue(UsedHintCount() + 1);
  parts_.signalBus->Fire<ShapesHintUsed>();
}

engine::Task<void> HintProvider::UsePaidHint() {
  // A missing advertiser and an unready ad end alike. No hint runs on this path, so input has to
  // be resumed here.
  if (!parts_.advertiser || !parts_.advertiser->IsRewardedAdReady()) {
    FireTried(false, std::nullopt);
    parts_.signalBus->Fire<ResumeInput>();
    co_return;
  }
  engine::Task<bool> ad = WatchRewardedAd(*parts_.advertiser, Placement);
  const bool watched = co_await std::move(ad);
  FireTried(false, watched);
  if (!watched) {
    parts_.signalBus->Fire<ResumeInput>();
    co_return;
  }
  // The watched ad pays for this one hint, used at once: the stock is not touched.
  parts_.hint->Use();
  // The stock has not moved; listeners are sent the same count again.
  countChanged_.Raise({HintCount()});
  hintUsed_.Raise({});
  usedHintCount_->SetValue(UsedHintCount() + 1);
  ++usedPaidHintCount_;
  parts_.signalBus->Fire<ShapesHintUsed>();
}

void HintProvider::ResetLevelCounters() {
  usedHintCount_->SetValue(0);
  usedPaidHintCount_ = 0;
}

void HintProvider::OnGift(const ClaimGift& gift) {
  if (gift.Gift != GiftType::ShapesHint) return;
  engine::Log::Info("[IHintProvider] GiftClaimed +" + std::to_string(gift.Count) + " shapes hint(s).");
  AddHints(gift.Count);
}

bool HintProvider::AnyOffPlace(bool hinted) const {
  const MordaneLevel* level = parts_.view->Level();
  const GatheredState* solved = level != nullptr ? level->GetGatheredState() : nullptr;
  // Without a level or a solved record both questions are answered with true.
  if (solved == nullptr) return true;
  return std::ranges::any_of(level->Figures(), [&](const Figure* piece) {
    const HintFigure* copy = piece->GetHintFigure();
    const bool lit = copy != nullptr && copy->IsShown();
    // IsOnRightPosition throws for a piece without an entry, so the level's pieces must be those
    // its gathered state was built from.
    return lit == hinted && !solved->IsOnRightPosition(*piece);
  });
}

void HintProvider::FireTried(bool hasFreeHints, std::optional<bool> usedAd) const {
  parts_.signalBus->Fire(TryUseShapesHint{hasFreeHints, usedAd});
}

}  // namespace Game::Shapes
