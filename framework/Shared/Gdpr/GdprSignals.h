#pragma once

namespace Game::Gdpr {

// The consent step is over: the services that wait for consent may start.
struct ConsentFlowCompleted {};
// Opens the game's own consent window.
struct ShowGDRPWindow {};
struct InGameConsentFlowStarting {};
struct NativeConsentFlowStarting {};

}  // namespace Game::Gdpr
