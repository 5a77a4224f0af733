/*
 * Switches the event page between its containers and writes the count-down text. The page state is
 * worked out from the loader at Start and again when the event is prepared; the timer view starts
 * counting on its own signal.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventPageViews.h"

#include <cstdio>

#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"

namespace Game {
namespace {

std::string TwoDigits(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void DailyEventHomeScreen::Start() {
  if (parts_.warningText != nullptr) {
    // The label's own text is the format, and writing the result back uses up the "{0}", so this
    // belongs in Start and not in UpdateView.
    std::string text = parts_.warningText->GetText();
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(configs_->EventGeneralConfig.MinLevel));
    parts_.warningText->SetText(std::move(text));
  }
  // Run once before subscribing, for an event that was prepared before this screen started.
  UpdateView();
  prepared_ = signalBus_->Subscribe<DailyEventPrepared>([this] { UpdateView(); });
}

void DailyEventHomeScreen::UpdateView() {
  const bool levelEnough = loader_->IsLevelEnough();
  const bool prepared = loader_->IsPrepared();
  // With the level reached and loading done but no current event, all three containers are hidden.
  if (parts_.tasksContainer != nullptr) parts_.tasksContainer->SetActive(loader_->CurrentEvent() && levelEnough && prepared);
  if (parts_.warningContainer != nullptr) parts_.warningContainer->SetActive(!levelEnough);
  if (parts_.loadingContainer != nullptr) parts_.loadingContainer->SetActive(levelEnough && !prepared);
}

std::string DailyEventTimerView::Text(std::int32_t seconds, const CountDownParts& parts, const Units& units) {
  std::string text;
  // Whole days are dropped: 90000 seconds are 25 hours and show as "01h". 3725 seconds give 01, 02
  // and 05.
  if (parts.showHours) text += TwoDigits(seconds / 3600 % 24) + units.atHoursText;
  if (parts.showMinutes) text += TwoDigits(seconds / 60 % 60) + units.atMinutesText;
  if (parts.showSeconds) text += TwoDigits(seconds % 60) + units.atSecondsText;
  return text;
}

void DailyEventTimerView::UpdateTimerText(std::int32_t seconds) {
  if (engine::Text* text = TimerText()) text->SetText(Text(seconds, ShownParts(), units_));
}

void DailyEventTimerView::Start() {
  started_ = signalBus_->Subscribe<DailyEventTimerStarted>([this] { StartTimerView(); });
}

}  // namespace Game
