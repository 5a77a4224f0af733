#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/signals/SignalBus.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/AsyncTools/NextFrameHelper.h"

namespace Game::testing {

// A UI scene with the awaiters running on real time, and a signal bus with the shell's signals that the
// home views fire and hear.
class HomeViewsFixture {
 public:
  explicit HomeViewsFixture(int width = 1080, int height = 1920);

  engine::testing::UiTestScene& Scene() { return scene_; }
  engine::SignalBus& Signals() { return *signals_; }
  const std::shared_ptr<engine::SignalBus>& SharedSignals() const { return signals_; }

  // Real-time frames until `done` holds or `seconds` have passed; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds = 3);
  // Real-time frames for `seconds`.
  void RunFor(double seconds);

  // Every UI template type the home views' templates name.
  static void RegisterTemplateTypes(engine::ComponentRegistry& registry);

 private:
  engine::testing::UiTestScene scene_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
};

}  // namespace Game::testing
