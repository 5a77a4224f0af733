#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "game/InGameEvents/Rewards/IInGameEventRewardWindows.h"

namespace Game::testing {

// An engine on the manual clock with a routine provider on an object of its own.
struct RoutinesOnManualClock {
  engine::testing::TestEngine engine{1.0 / 10.0};
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines{
      std::shared_ptr<Corvath::Utils::IRoutineProvider>(),
      &engine::GameObject::Create("Routines").AddComponent<Corvath::Utils::RoutineProvider>()};
};

// Records each reward window opened, as a line ("coins 50", "booster SortUndo", "green <gift types>", ...),
// into `log` (shared with other recorders of a test, to see the order).
class RecordingRewardWindows final : public IInGameEventRewardWindows {
 public:
  explicit RecordingRewardWindows(std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>())
      : log(std::move(log)) {}

  void OpenRankUp(const RankUpdated& rankUpdated, const GiftBoxModel& box) override {
    log->push_back("rank up " + std::to_string(rankUpdated.Rank) + " " + Gifts(box));
  }
  void OpenRankProgress() override { log->push_back("rank progress"); }
  void OpenGoldCoins(std::int32_t coins) override { log->push_back("coins " + std::to_string(coins)); }
  void OpenGiftBox(GiftBoxRewardWindow window, const GiftBoxModel& box) override {
    log->push_back(std::string(window == GiftBoxRewardWindow::Green ? "green " : "red ") + Gifts(box));
  }
  void OpenBooster(GiftType booster) override { log->push_back("booster " + engine::EnumToName(booster)); }

  static std::string Gifts(const GiftBoxModel& box) {
    std::string text = engine::EnumToName(box.GiftSource) + ":";
    for (const GiftModel& gift : box.Gifts) text += " " + engine::EnumToName(gift.Type);
    return text;
  }

  std::shared_ptr<std::vector<std::string>> log;
};

}  // namespace Game::testing
