#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/GameHost.h"
#include "engine/math/Vector.h"

// The steps of whole-game tests. They are compiled once, optimised, in app_testing, so that the conditions
// that read the UI dump every frame run at the build's speed while the test files themselves compile
// unoptimised.
namespace app::testing {

// The real time a run of `game` seconds of the fixed clock may take before it counts as hung: generous, so
// that only a frame that never ends trips it, however loaded the machine.
std::chrono::steady_clock::duration HungRunCap(std::chrono::milliseconds game);

// Frames of the host's fixed clock until `done` holds; a test failure once `limit` of game time has passed.
// Each frame waits for the work it handed to the worker pool, so what the game awaits from outside comes
// in the same frame on any machine.
void RunUntil(GameHost& host, const std::function<bool()>& done,
              std::chrono::milliseconds limit = std::chrono::seconds(5));

// A few frames of the fixed clock, for what must not happen.
void RunFrames(GameHost& host, int count);

// The frame rate of the hosts of whole-game tests: their times are game seconds of this clock.
inline constexpr int kTestFps = 60;

// The options of an in-process whole-game run: headless, on the fixed clock, on the test's own data folder and
// resource overlay.
Options RunOptions(const std::filesystem::path& dataDir, const std::filesystem::path& overlay);

// The screen centre of the first interactable UI element in the dump whose path ends so, as a player
// would find it to tap.
std::optional<engine::Vector2> InteractableCentre(const std::string& pathEnd);

// The centre of the first of `pathEnds`, in their order, that is interactable in the dump.
std::optional<engine::Vector2> FirstInteractableCentre(const std::vector<std::string>& pathEnds);

// A player's tap at a screen point, with the frames it takes to be handled.
void TapAt(GameHost& host, engine::Vector2 at);

// Frames until the UI element whose path ends so takes input (20 s at most), then a tap at its centre.
void TapUiWhenReady(GameHost& host, const std::string& pathEnd);

// Where a player taps to go into the sort mode: the home page's Sort button or, when the game-start
// tutorial came up over the home page first, its opening over that button (the tutorial leads there).
const std::vector<std::string>& SortModeEntryButtons();

// Frames until one of the sort mode's entries can be tapped; its centre, or none after a test failure.
std::optional<engine::Vector2> WaitForSortModeEntry(GameHost& host);

// The buttons a player taps to lead on from a won level, in the order a run looks for them: the rank gift
// box claimed, the stage gift box declined (its ad is not watched), the level-completed window continued.
const std::vector<std::string>& LevelEndLeadOnButtons();

// The packaged "product_bundles_offers" text with the starter bundle's offer entry changed as given.
std::string StarterBundleOffers(const std::function<void(nlohmann::json& starter)>& change);

// The packaged "product_bundles_offers" text with the offer entry of `bundleId` changed as given.
std::string BundleOffersWith(const std::string& bundleId, const std::function<void(nlohmann::json& offer)>& change);

}  // namespace app::testing
