/*
 * Reports wheel spins and the opening and closing of the wheel's window. Each event gets its own
 * parameters first, and Track then adds the placement and the last played level and mode. The
 * placement comes from the signal when the window opens, and from the state of the home window
 * otherwise.
 */
#include "game/Analytics/RouletteAnalytics.h"

#include <utility>

#include "engine/core/EnumNames.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;

RouletteAnalytics::RouletteAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                     std::shared_ptr<engine::SignalBus> signals,
                                     std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                     std::shared_ptr<GameAnalyticsEventRouter> mainRouter)
    : SignalsAnalyticsRouter(std::move(analytics), std::move(signals)),
      windows_(std::move(windows)),
      mainRouter_(std::move(mainRouter)) {}

bool RouletteAnalytics::IsCurrentlyOnLevel() const {
  // A home window that exists but is not shown means a level is on screen. While none is found the
  // answer is false, so the placement is "home".
  return windows_->FindWindow<HomeWindow>() != nullptr && !HomeWindow::IsShown(*windows_);
}

void RouletteAnalytics::Subscribe() {
  On<SpinUsed>([this](const SpinUsed& signal) {
    auto parameters = Parameters::Value()
                          .Add("isItFree", signal.SpinType == SpinType::Free)
                          .Add("prize", EnumName{engine::EnumToName(signal.RouletteGiftType)})
                          .Add("amount", signal.Amount)
                          .Add("value", EnumName{engine::EnumToName(signal.ProbabilityType)})
                          .Add("spinNumber", signal.SpinNumber);
    Track("SpinWheel", parameters, IsCurrentlyOnLevel());
  });
  On<OpenRouletteWindow>([this](const OpenRouletteWindow& signal) {
    // The signal's SpinNumber goes out as "spinCount" for the window events, but as "spinNumber"
    // for a spin.
    auto parameters = Parameters::Value().Add("spinCount", signal.SpinNumber);
    // Uses the flag carried by the signal instead of asking the windows.
    Track("OpenWheel", parameters, signal.IsCurrentlyOnLevel);
  });
  On<CloseRouletteWindow>([this](const CloseRouletteWindow& signal) {
    auto parameters = Parameters::Value().Add("spinCount", signal.SpinNumber);
    Track("CloseWheel", parameters, IsCurrentlyOnLevel());
  });
}

void RouletteAnalytics::Track(const char* eventName, Parameters& parameters, bool onLevel) const {
  parameters.Add("placement", onLevel ? "level" : "home")
      .Add("level", mainRouter_->LastPlayedLevel())
      .Add("mode", mainRouter_->LastPlayedMode());
  TrackService(eventName, parameters.Build());
}

}  // namespace Game
