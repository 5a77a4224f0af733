#pragma once

#include <chrono>

namespace Game::Flow {

// The start-up sequence's signals, declared by the flow module.
struct GameStarted {};
struct ReloadGameCompletely {};
struct GameIsReloading {};
// The home screen is set up: fired once per process, after the home scene is loaded.
struct InitializeHome {};
struct PerformWarmUp {};
struct WarmUpPerformed {};
// Fired once, before InitializeHome, so that the home window gets ready.
struct PrepareHomeWindow {};
// The time from the container's start to the end of the start-up sequence.
struct AppOpeningDone {
  std::chrono::milliseconds AppOpeningDuration{};
};
struct InitializeIapStore {};
// Starts the ad-mediation adapters' initialisation; the ad layer handles it.
struct InitialiseAdMediators {};

}  // namespace Game::Flow
