#include "game/Shared/GiftBox/GiftBoxSaver.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void GiftBoxSaver::Initialize() {
  SaveableComponent::Initialize();
  statusUpdated_ = signalBus_->Subscribe<GiftBoxStatusUpdated>([this] { ScheduleSave(); });
}

void GiftBoxSaver::FillGiftBoxesStats() {
  if (!save_.GiftBoxesStats) {
    std::vector<GiftBoxStatisticsData> stats;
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
