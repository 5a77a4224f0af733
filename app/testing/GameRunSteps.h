#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/UiDump.h"
#include "engine/math/Vector.h"

namespace app::testing {

// The real time a run of `game` seconds of the fixed clock may take before it counts as hung: generous, so
// that only a frame that never ends trips it, however loaded the machine.
inline std::chrono::steady_clock::duration HungRunCap(std::chrono::milliseconds game) {
  return std::chrono::minutes(2) + 20 * game;
}

// Frames of the host's fixed clock until `done` holds; a test failure once `limit` of game time has passed.
// Each frame waits for the work it handed to the worker pool, so what the game awaits from outside comes
// in the same frame on any machine.
inline void RunUntil(GameHost& host, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  ASSERT_TRUE(host.OnFixedClock()) << "RunUntil steps the fixed clock: make the host with Options::fixedFps";
  const double until = host.Engine().Clock().RealtimeSeconds() + std::chrono::duration<double>(limit).count();
  const auto cap = std::chrono::steady_clock::now() + HungRunCap(limit);
  while (!done()) {
    ASSERT_LT(host.Engine().Clock().RealtimeSeconds(), until)
        << "not done within " << limit.count() << " ms of game time";
    ASSERT_LT(std::chrono::steady_clock::now(), cap)
        << "the run took longer than its real-time cap: a frame or the work it waits for hangs";
    host.StepFixedFrame();
  }
}

// A few frames of the fixed clock, for what must not happen.
inline void RunFrames(GameHost& host, int count) {
  ASSERT_TRUE(host.OnFixedClock()) << "RunFrames steps the fixed clock: make the host with Options::fixedFps";
  for (int i = 0; i < count; ++i) host.StepFixedFrame();
}

// The frame rate of the hosts of whole-game tests: their times are game seconds of this clock.
inline constexpr int kTestFps = 60;

// The options of an in-process whole-game run: headless, on the fixed clock, on the test's own data folder and
// resource overlay.
inline Options RunOptions(const std::filesystem::path& dataDir, const std::filesystem::path& overlay) {
  Options options;
  options.headless = true;
  options.fixedFps = kTestFps;
  options.dataDir = dataDir.string();
  options.resourcesOverlay = overlay.string();
  return options;
}

// The screen centre of the first interactable UI element in the dump whose path ends so, as a player
// would find it to tap.
inline std::optional<engine::Vector2> InteractableCentre(const std::string& pathEnd) {
  for (const auto& entry : DumpUi()) {
    const std::string path = entry["path"];
    if (!entry.value("interactable", false) || !path.ends_with(pathEnd)) continue;
    const auto rect = entry["rect"].get<std::vector<float>>();
    return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
  }
  return std::nullopt;
}

// The centre of the first of `pathEnds`, in their order, that is interactable in the dump.
inline std::optional<engine::Vector2> FirstInteractableCentre(const std::vector<std::string>& pathEnds) {
  for (const std::string& pathEnd : pathEnds) {
    if (std::optional<engine::Vector2> centre = InteractableCentre(pathEnd)) return centre;
  }
  return std::nullopt;
}

// Where a player taps to go into the sort mode: the home page's Sort button or, when the game-start
// tutorial came up over the home page first, its opening over that button (the tutorial leads there).
inline const std::vector<std::string>& SortModeEntryButtons() {
  static const std::vector<std::string> buttons = {"Home/SortButton", "GameStartTutorialView/InvisibleButton"};
  return buttons;
}

// Frames until one of the sort mode's entries can be tapped; its centre, or none after a test failure.
inline std::optional<engine::Vector2> WaitForSortModeEntry(GameHost& host) {
  std::optional<engine::Vector2> centre;
  RunUntil(host, [&] { return (centre = FirstInteractableCentre(SortModeEntryButtons())).has_value(); },
           std::chrono::seconds(20));
  return centre;
}

// The buttons a player taps to lead on from a won level, in the order a run looks for them: the rank gift
// box claimed, the stage gift box declined (its ad is not watched), the level-completed window continued.
inline const std::vector<std::string>& LevelEndLeadOnButtons() {
  static const std::vector<std::string> buttons = {"/RankBox/Buttons/ClaimButton", "/StageBox/Buttons/DeclineButton",
                                                   "LevelCompletedWindow/Panel/Buttons/ContinueButton"};
  return buttons;
}

}  // namespace app::testing
