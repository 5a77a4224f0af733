#include "game/Shared/LevelFlow/LevelHotKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

TEST(LevelHotKeysTest, FailCompleteAndRestartFireTheirLevelSignals) {
  engine::DiContainer container;
  auto signals = std::make_shared<engine::SignalBus>();
  container.Bind<engine::SignalBus>().FromInstance(signals);
  signals->DeclareSignal<LevelFailing>();
  signals->DeclareSignal<LevelCompleting>();
  signals->DeclareSignal<LevelRestarting>();
  std::vector<std::string> fired;
  const auto failing = signals->Subscribe<LevelFailing>([&] { fired.push_back("failing"); });
  const auto completing = signals->Subscribe<LevelCompleting>([&] { fired.push_back("completing"); });
  const auto restarting = signals->Subscribe<LevelRestarting>([&] { fired.push_back("restarting"); });

  LevelFailAction fail;
  LevelCompleteAction complete;
  LevelRestartAction restart;
  std::string keys;
  for (VelloricGames::Input::KeyboardAction* action :
       std::vector<VelloricGames::Input::KeyboardAction*>{&fail, &complete, &restart}) {
    action->InjectMembers(container);
    keys += action->Key();
    action->Action()();
  }
  EXPECT_EQ(keys, "fcr");
  EXPECT_EQ(fired, (std::vector<std::string>{"failing", "completing", "restarting"}));
}

}  // namespace
}  // namespace Game
