/*
 * Keeps the gift box record in memory, checks its counts on load, schedules a save when the
 * pending boxes change, and lends its box list to the status once the counters exist.
 */
#include "game/Shared/GiftBox/GiftBoxSaver.h"

#include "framework/saves/SaveRanges.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void GiftBoxSaver::Deserialize(const GiftBoxSave& save, Corvath::Saves::UtcTime) {
  using Corvath::Saves::SavedAtLeast;
  save_ = save;
  for (GiftBoxModel& box : save_.GiftBoxes) {
    for (GiftModel& gift : box.Gifts) gift.Count = SavedAtLeast(gift.Count, 0, "GiftBoxSave", "GiftBoxes.Gifts.Count");
  }
  if (!save_.GiftBoxesStats) return;
  for (GiftBoxStatisticsData& stats : *save_.GiftBoxesStats) {
    stats.Counter = SavedAtLeast(stats.Counter, 0, "GiftBoxSave", "GiftBoxesStats.Counter");
  }
}

void GiftBoxSaver::Initialize() {
  SaveableComponent::Initialize();
  statusUpdated_ = signalBus_->Subscribe<GiftBoxStatusUpdated>([this] { ScheduleSave(); });
}

void GiftBoxSaver::FillGiftBoxesStats() {
  if (!save_.GiftBoxesStats) {
    // Built aside and stored last: if the calculator throws, the counters stay absent and a later
    // call can seed them.
    std::vector<GiftBoxStatisticsData> stats;
    // Walks the enum by number, so a source declared after DailyTasks would get no counter.
    for (auto source = static_cast<int>(GiftSource::Undefined); source <= static_cast<int>(GiftSource::DailyTasks);
         ++source) {
      const auto giftSource = static_cast<GiftSource>(source);
      stats.push_back({.GiftSource = giftSource, .Counter = calculator_->GetPassedGiftBoxesCount(giftSource)});
    }
    save_.GiftBoxesStats = std::move(stats);
  }
  status_->ShareGiftBoxes(save_.GiftBoxes);
}

}  // namespace Game
