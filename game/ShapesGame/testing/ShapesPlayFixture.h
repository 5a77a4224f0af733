#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game::Shapes::testing {

// The shapes mode in an application context over the packaged shapes resources, on a manual clock: a
// top-down camera rig, a tray rectangle and a level area, with the level records given. Signals are traced
// by name.
class ShapesPlayFixture {
 public:
  explicit ShapesPlayFixture(std::vector<GatheredFigureConfig> records);
  ~ShapesPlayFixture();

  // Builds the level of the record and lets the tray lay it out (its shift a frame later included).
  MordaneLevel& StartLevel(const std::string& id);
  // The piece named "Figure_<number>".
  Figure& Piece(int number) const;
  // Drops the piece straight into its solved place, as an accepted drop does.
  void DropInPlace(Figure& piece);
  template <class T>
  void Trace(const std::string& name) {
    subscriptions_.push_back(signals->Subscribe<T>([this, name] { trace.push_back(name); }));
  }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return app.Container().Resolve<T>();
  }

  Corvath::Core::testing::TestApp app;
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  MordaneLevel* level = nullptr;
  std::vector<std::string> trace;

 private:
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes::testing
