/*
 * Drives a whole game in tests by stepping the host's fixed clock and finding what to tap in the
 * JSON from DumpUi. The helpers that wait for a UI element share RunUntil, with a condition that
 * rereads the dump before each frame. A failed ASSERT only returns from the function it stands in,
 * so after a timeout the callers here carry on and have to check what they got.
 */
#include "app/testing/GameRunSteps.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/UiDump.h"
#include "engine/io/Files.h"
#include "engine/resources/ResourceStore.h"

namespace app::testing {

std::chrono::steady_clock::duration HungRunCap(std::chrono::milliseconds game) {
  // A limit of 5 s gives 2 min + 100 s, which is 3 min 40 s.
  return std::chrono::minutes(2) + 20 * game;
}

void RunUntil(GameHost& host, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  ASSERT_TRUE(host.OnFixedClock()) << "RunUntil steps the fixed clock: make the host with Options::fixedFps";
  // This deadline is on the engine's clock, while the cap below is on the machine's, so slow
  // frames use up only the cap.
  const double until = host.Engine().Clock().RealtimeSeconds() + std::chrono::duration<double>(limit).count();
  const auto cap = std::chrono::steady_clock::now() + HungRunCap(limit);
  // The condition is tested before the first step, so one that already holds runs no frame.
  while (!done()) {
    ASSERT_LT(host.Engine().Clock().RealtimeSeconds(), until)
        << "not done within " << limit.count() << " ms of game time";
    ASSERT_LT(std::chrono::steady_clock::now(), cap)
        << "the run took longer than its real-time cap: a frame or the work it waits for hangs";
    host.StepFixedFrame();
  }
}

void RunFrames(GameHost& host, int count) {
  ASSERT_TRUE(host.OnFixedClock()) << "RunFrames steps the fixed clock: make the host with Options::fixedFps";
  for (int i = 0; i < count; ++i) host.StepFixedFrame();
}

Options RunOptions(const std::filesystem::path& dataDir, const std::filesystem::path& overlay) {
  Options options;
  options.headless = true;
  options.fixedFps = kTestFps;
  options.dataDir = dataDir.string();
  options.resourcesOverlay = overlay.string();
  return options;
}

std::optional<engine::Vector2> InteractableCentre(const std::string& pathEnd) {
  for (const auto& entry : DumpUi()) {
    const std::string path = entry["path"];
    // World entries are not given "interactable" by the dump itself, hence the default. The match
    // is a plain suffix: "SortButton" would also accept "Home/BigSortButton".
    if (!entry.value("interactable", false) || !path.ends_with(pathEnd)) continue;
    const auto rect = entry["rect"].get<std::vector<float>>();
    // A rect of [100, 40, 60, 20] gives (130, 50).
    return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
  }
  return std::nullopt;
}

std::optional<engine::Vector2> FirstInteractableCentre(const std::vector<std::string>& pathEnds) {
  for (const std::string& pathEnd : pathEnds) {
    if (std::optional<engine::Vector2> centre = InteractableCentre(pathEnd)) return centre;
  }
  return std::nullopt;
}

void TapAt(GameHost& host, engine::Vector2 at) {
  host.Input().Sink().PointerDown(at);
  host.Input().Sink().PointerUp(at);
  RunFrames(host, 3);
}

void TapUiWhenReady(GameHost& host, const std::string& pathEnd) {
  std::optional<engine::Vector2> centre;
  // The condition stores what it finds, so the tap goes to the centre from the latest dump, with
  // no frame stepped in between.
  RunUntil(host, [&] { return (centre = InteractableCentre(pathEnd)).has_value(); }, std::chrono::seconds(20));
  if (centre) TapAt(host, *centre);
}

const std::vector<std::string>& SortModeEntryButtons() {
  static const std::vector<std::string> buttons = {"Home/SortButton", "GameStartTutorialView/InvisibleButton"};
  return buttons;
}

std::optional<engine::Vector2> WaitForSortModeEntry(GameHost& host) {
  std::optional<engine::Vector2> centre;
  RunUntil(host, [&] { return (centre = FirstInteractableCentre(SortModeEntryButtons())).has_value(); },
           std::chrono::seconds(20));
  return centre;
}

const std::vector<std::string>& LevelEndLeadOnButtons() {
  static const std::vector<std::string> buttons = {"/RankBox/Buttons/ClaimButton", "/StageBox/Buttons/DeclineButton",
                                                   "LevelCompletedWindow/Panel/Buttons/ContinueButton"};
  return buttons;
}

std::string StarterBundleOffers(const std::function<void(nlohmann::json& starter)>& change) {
  return BundleOffersWith("starter_bundle", change);
}

std::string BundleOffersWith(const std::string& bundleId, const std::function<void(nlohmann::json& offer)>& change) {
  nlohmann::json offers = nlohmann::json::parse(
      engine::files::ReadAllText(engine::ResourceStore::PackagedRoot() / "Configs/product_bundles_offers.json"));
  // Each entry with this id is changed; if none has it, the offers keep their content.
  for (nlohmann::json& offer : offers["BundleOfferConfigs"]) {
    if (offer["BundleId"] == bundleId) change(offer);
  }
  // The text is written compactly with sorted keys, so it differs in layout from the packaged
  // file.
  return offers.dump();
}

}  // namespace app::testing
