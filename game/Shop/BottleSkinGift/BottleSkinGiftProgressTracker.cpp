/*
 * Collects level points into a saved progress and decides from it whether a level end asks for a
 * bottle skin. Signals of mode switches open and close one scoring subscription per mode; while it
 * is open, each LevelCompleting adds that mode's points. IsSkinProgressReached then reads the
 * progress as a virtual rank and weighs it against the skins already opened and the configured
 * ranges. Initialize has to run first, since it subscribes to the signals that drive all of this.
 */
#include "game/Shop/BottleSkinGift/BottleSkinGiftProgressTracker.h"

#include <sstream>

#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/GiftBox/GiftBoxSystem.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shop {

namespace {

const engine::Logger kBsgLog{"BSG"};

// Stream formatting drops trailing zeros: 12.0 is logged as "12", where std::to_string would give
// "12.000000".
std::string PointsText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void BottleSkinGiftProgressTracker::Initialize() {
  On<Flow::SwitchToMordane>([this] {
    StartScoring(GameMode::Mordane);
    StopScoring(GameMode::Sort);
  });
  On<SwitchingToHome>([this] {
    StopScoring(GameMode::Mordane);
    StopScoring(GameMode::Sort);
  });
  On<Flow::SwitchToJigsawGallery>([this] {
    StopScoring(GameMode::Mordane);
    StopScoring(GameMode::Sort);
  });
  On<Flow::SwitchToSort>([this] {
    StopScoring(GameMode::Mordane);
    StartScoring(GameMode::Sort);
  });
  On<Flow::SwitchToDailyChallenges>([this] { StopScoring(GameMode::Sort); });
  // One level end gives at most one bottle skin, whoever asked for it.
  On<LevelCompleting>([this] { skinGivenThisLevelEnd_ = false; });
  // A roulette gift does not use up the one skin of this level end.
  On<ClaimGift>([this](const ClaimGift& gift) {
    if (gift.Gift == GiftType::SortBottleShopItem && !gift.RouletteGift) skinGivenThisLevelEnd_ = true;
  });
}

bool BottleSkinGiftProgressTracker::AreBothSystemsOn() const {
  return RankSwitches::IsRankSystemActive(rankSaver_->CurrentSave(), *configs_);
}

void BottleSkinGiftProgressTracker::StartScoring(GameMode mode) {
  if (AreBothSystemsOn()) return;
  std::optional<engine::Subscription>& scorer = ScorerOf(mode);
  // Dropped before the challenge check, so a start during an active challenge leaves the mode
  // unscored. Holding one subscription per mode also keeps repeated starts from counting a level
  // twice.
  scorer.reset();
  if (challenges_->Active()) return;
  scorer = signals_->Subscribe<LevelCompleting>([this, mode] { Score(mode); });
}

void BottleSkinGiftProgressTracker::StopScoring(GameMode mode) { ScorerOf(mode).reset(); }

void BottleSkinGiftProgressTracker::Score(GameMode mode) {
  for (const auto& points : modePoints_) {
    if (points->PointsMode() == mode) UpdateProgress(static_cast<float>(points->LevelPoints()));
  }
}

void BottleSkinGiftProgressTracker::UpdateProgress(float score) {
  const float old = saver_->CurrentProgress();
  const float now = old + score;
  kBsgLog.Info("Update progress +" + PointsText(score) + ". " + PointsText(old) + " => " + PointsText(now));
  saver_->SaveProgress(now);
}

// The rank is the number of goals reached, plus one for each full step beyond the last goal. With
// goals 100, 200, 400 and step 150, progress 50 gives 0, 250 gives 2, and 700 gives 3 + 300 / 150
// = 5. The map's keys only set the order, so the goals must rise with them.
std::int32_t BottleSkinGiftProgressTracker::GetCurrRank() const {
  const std::map<std::int32_t, std::int32_t>& goals = configs_->RankSystemConfig.RankGoals.Entries;
  const std::int32_t step = configs_->RankSystemConfig.RankIncrementStep;
  // Guards the back() call on an empty list and the division by the step below.
  if (goals.empty() || step <= 0) {
    kBsgLog.Warning("No rank goals or no rank increment step: the virtual rank is 0.");
    return 0;
  }
  const float progress = saver_->CurrentProgress();
  std::vector<std::int32_t> ordered;
  for (const auto& [rank, goal] : goals) ordered.push_back(goal);
  const auto count = static_cast<std::int32_t>(ordered.size());
  const float last = static_cast<float>(ordered.back());
  if (progress >= last) return count + static_cast<std::int32_t>((progress - last) / static_cast<float>(step));
  for (std::int32_t i = 0; i + 1 < count; ++i) {
    if (static_cast<float>(ordered[i]) <= progress && progress < static_cast<float>(ordered[i + 1])) return i + 1;
  }
  return 0;
}

std::int32_t BottleSkinGiftProgressTracker::GiftBoxBottleSkins(bool opened) const {
  std::int32_t count = 0;
  for (const auto& item : shop_->GetItemsOfGroup(ShopGroup::SortBottles)) {
    if (item->OpenToBuyCondition() == OpenToBuyCondition::GiftBox && item->IsOpenedToBuy() == opened) ++count;
  }
  return count;
}

bool BottleSkinGiftProgressTracker::IsSkinProgressReached() {
  if (AreBothSystemsOn()) return false;
  // Points into the config rather than copying; it stays null when no rank-up box offers a bottle
  // skin, and the answer is then false.
  const std::vector<IntPair>* ranges = nullptr;
  if (const GiftBoxTypeConfig* rankUp = configs_->GiftBoxSystemConfig.GetConfig(GiftSource::RankUpdate)) {
    for (const GiftTypeConfig& gift : rankUp->GiftTypes) {
      if (gift.GiftType != GiftType::SortBottleShopItem) continue;
      ranges = &gift.BoxRanges;
      break;
    }
  }
  // The shop's count of opened skins is the reference. When the saved counter differs, it is
  // brought in line and the progress restarts from the rank system's own, which can change the
  // virtual rank computed next. This is saved even if the answer turns out false.
  const std::int32_t opened = GiftBoxBottleSkins(true);
  if (opened != saver_->GiftedSkinsCounter()) {
    saver_->SaveGiftedSkinsCounter(opened);
    saver_->SaveProgress(static_cast<float>(rank_->CurrentRankProgress()));
  }
  const std::int32_t rank = GetCurrRank();
  // The rank must exceed the skins handed out: with 2 given, rank 2 asks for nothing and rank 3
  // goes on to the checks below.
  if (ranges == nullptr || saver_->GiftedSkinsCounter() >= rank) return false;
  // Nothing left to give, or given already at this level end: no gift to ask for.
  if (GiftBoxBottleSkins(false) == 0 || skinGivenThisLevelEnd_) return false;
  return IsInBoxRanges(*ranges, rank);
}

}  // namespace Game::Shop
