/*
 * Plays out the life of simulated ads, one Unit per unit id: a load waits the format's delay,
 * takes its outcome from the settings and tells the format's listeners, and a show then spends the
 * loaded ad. UnitFor creates a unit on first use and nothing erases it, so references into the map
 * stay valid while listeners run. Full-screen ads share showing_, which lets one be open at a
 * time. Views instead go through UpdateView after a show, a hide, a move or a successful load.
 * Delayed work holds weak pointers, so it lapses once the object is gone.
 */
#include "platform/ads/SimulatedAdUnits.h"

#include <algorithm>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/objects/World.h"
#include "engine/ui/Screen.h"
#include "platform/ads/AdPlaceholder.h"

namespace platform::ads {

// Ids count up from 1 and are not reused, so a stale id can't remove a later listener. Listeners
// are told in the order they were added.
AdListenerId SimulatedAdUnits::AddListener(AdFormat format, AdEvents events) {
  listeners_.push_back({nextListener_, {format, std::move(events)}});
  return nextListener_++;
}

void SimulatedAdUnits::RemoveListener(AdListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Calls one member of AdEvents, chosen by the member pointer, on each listener of the format that
// has set it. The round works on a copy, so a listener removed during it is still called and one
// added during it waits for the next.
template <class Callback, class... Args>
void SimulatedAdUnits::Tell(AdFormat format, Callback AdEvents::*callback, const Args&... args) {
  const auto listeners = listeners_;  // a listener may add or remove listeners
  for (const auto& [id, entry] : listeners) {
    if (entry.first == format && entry.second.*callback) (entry.second.*callback)(args...);
  }
}

SimulatedAdUnits::Unit& SimulatedAdUnits::UnitFor(AdFormat format, const std::string& unitId) {
  Unit& unit = units_[unitId];
  // A null generator marks a new unit. The format is fixed here, so a later call with another
  // format leaves it alone. Each unit has its own generator, so loads of one unit don't shift
  // another's draws.
  if (!unit.random) {
    unit.format = format;
    unit.random = std::make_shared<engine::Random>(settings_.Format(format).seed);
  }
  return unit;
}

void SimulatedAdUnits::Load(AdFormat format, const std::string& unitId) {
  Unit& unit = UnitFor(format, unitId);
  if (unit.loading || unit.ready) return;
  unit.loading = true;
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  // The weak pointer is empty unless a shared_ptr owns this object, and then no load would ever
  // complete.
  engine::ContinueAfter(runtime, settings_.Format(format).loadDelaySeconds, &runtime.Dispatcher(),
                        [weak = weak_from_this(), unitId] {
                          if (auto self = weak.lock()) self->CompleteLoad(unitId);
                        });
}

AdOutcome SimulatedAdUnits::NextOutcome(Unit& unit) {
  const AdFormatSettings& format = settings_.Format(unit.format);
  // The listed outcomes repeat: with three of them, the fourth load has index 3 % 3 = 0 and gets
  // the first again. The fill rate counts only when the list is empty; at 0.5 a draw of 0.3 fills
  // and one of 0.7 does not.
  if (!format.outcomes.empty()) return format.outcomes[unit.nextOutcome++ % format.outcomes.size()];
  AdOutcome outcome;
  outcome.kind = unit.random->Value() < format.fillRate ? AdOutcomeKind::Filled : AdOutcomeKind::NoFill;
  return outcome;
}

void SimulatedAdUnits::CompleteLoad(const std::string& unitId) {
  Unit& unit = units_.at(unitId);
  // Cleared before anyone is told, so a loadFailed listener can start the next load at once.
  unit.loading = false;
  unit.outcome = NextOutcome(unit);
  // Only these two kinds fail the load. DisplayFailed counts as loaded, and its error waits in
  // unit.outcome until Show.
  if (unit.outcome.kind == AdOutcomeKind::NoFill || unit.outcome.kind == AdOutcomeKind::LoadFailed) {
    const AdError error =
        ErrorOf(unit.outcome.code, unit.outcome.mediatedCode, unit.outcome.message, unit.outcome.mediatedMessage);
    Tell(unit.format, &AdEvents::loadFailed, unitId, error);
    return;
  }
  // Set before the loaded callback, so a listener can show the ad from inside it.
  unit.ready = true;
  const AdDetails details = Details(unit, unitId);
  Tell(unit.format, &AdEvents::loaded, details);
  if (unit.isView) UpdateView(unit, unitId);
}

bool SimulatedAdUnits::IsReady(const std::string& unitId) const {
  const auto found = units_.find(unitId);
  return found != units_.end() && found->second.ready;
}

AdDetails SimulatedAdUnits::Details(const Unit& unit, const std::string& unitId) const {
  const AdFormatSettings& format = settings_.Format(unit.format);
  // The order follows the fields of AdDetails, and the placement fills two of them.
  return {unitId,         vocabulary_.formatText(unit.format),
          format.network, unit.placement,
          unit.placement, format.creative,
          format.revenue, format.country};
}

AdError SimulatedAdUnits::ErrorOf(int code, int mediatedCode, std::string message, std::string mediatedMessage) const {
  return {code, vocabulary_.errorCodeName(code), mediatedCode, std::move(message), std::move(mediatedMessage)};
}

void SimulatedAdUnits::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
  Unit& unit = UnitFor(format, unitId);
  // Stored before the checks, so the details of a failed display carry this placement too.
  unit.placement = placement;
  // The order of the checks decides the code: a unit without an ad reports 409 even while another
  // ad is showing. A refusal with 423 leaves ready set, so that ad can be shown later, while a
  // DisplayFailed outcome uses its ad up.
  if (!unit.ready) {
    FailDisplay(unit, unitId, ErrorOf(NotReadyCode, 0, "The ad is not ready", ""));
  } else if (showing_) {
    FailDisplay(unit, unitId, ErrorOf(AlreadyShowingCode, 0, "Another ad is showing", ""));
  } else if (unit.outcome.kind == AdOutcomeKind::DisplayFailed) {
    unit.ready = false;
    FailDisplay(
        unit, unitId,
        ErrorOf(unit.outcome.code, unit.outcome.mediatedCode, unit.outcome.message, unit.outcome.mediatedMessage));
  } else {
    unit.ready = false;
    OpenPlaceholder(unit, unitId);
  }
}

void SimulatedAdUnits::FailDisplay(Unit& unit, const std::string& unitId, AdError error) {
  const AdDetails details = Details(unit, unitId);
  Tell(unit.format, &AdEvents::displayFailed, details, error);
}

void SimulatedAdUnits::OpenPlaceholder(Unit& unit, const std::string& unitId) {
  showing_ = true;
  // The format and details are copied into the callbacks, so clicks, the reward and the close
  // report the ad as it was when shown, even if the unit has loaded another since.
  const AdFormat format = unit.format;
  const AdDetails details = Details(unit, unitId);
  const AdFormatSettings& settings = settings_.Format(format);
  FullScreenAdPlaceholder::Timeline timeline{settings.lengthSeconds, unit.outcome.closedAtSeconds, std::nullopt};
  if (format == AdFormat::Rewarded) timeline.rewardAtSeconds = settings.rewardSeconds;
  std::weak_ptr<SimulatedAdUnits> weak = weak_from_this();
  FullScreenAdPlaceholder::Callbacks callbacks{[weak, format, details] {
                                                 if (auto self = weak.lock())
                                                   self->Tell(format, &AdEvents::clicked, details);
                                               },
                                               [weak, format, details] {
                                                 if (auto self = weak.lock())
                                                   self->Tell(format, &AdEvents::rewardReceived, details);
                                               },
                                               [weak, format, details] {
                                                 if (auto self = weak.lock()) {
                                                   // Cleared before the hidden callback, so a listener
                                                   // can open the next ad from it without getting 423.
                                                   self->showing_ = false;
                                                   self->Tell(format, &AdEvents::hidden, details);
                                                 }
                                               }};
  FullScreenAdPlaceholder::Open(engine::EnumToName(format), unit.placement, timeline, std::move(callbacks));
  Tell(format, &AdEvents::displayed, details);
  Tell(format, &AdEvents::revenuePaid, details);
  if (impression_) impression_(details);
}

void SimulatedAdUnits::CreateView(AdFormat format, const std::string& unitId, float widthDp, float heightDp) {
  Unit& unit = UnitFor(format, unitId);
  unit.isView = true;
  const float density = settings_.ScreenDensity();
  const float screenWidthDp = static_cast<float>(engine::Screen::Width()) / density;
  const float screenHeightDp = static_cast<float>(engine::Screen::Height()) / density;
  // Centred across and resting on the bottom edge, in dp. On a 1080 x 1920 screen at density 2.625
  // (about 411 x 731 dp), a 320 x 50 banner lands near x 45.7, y 681.4.
  unit.rect = {(screenWidthDp - widthDp) * 0.5f, screenHeightDp - heightDp, widthDp, heightDp};
  Load(format, unitId);
}

void SimulatedAdUnits::ShowView(const std::string& unitId, const std::string& placement) {
  // The view must have been created first: at() throws std::out_of_range for an unknown id, as it
  // does in the other view calls except ViewRect.
  Unit& unit = units_.at(unitId);
  unit.placement = placement;
  unit.visible = true;
  UpdateView(unit, unitId);
}

void SimulatedAdUnits::HideView(const std::string& unitId) {
  Unit& unit = units_.at(unitId);
  unit.visible = false;
  UpdateView(unit, unitId);
}

void SimulatedAdUnits::StartRefresh(const std::string& unitId) {
  Unit& unit = units_.at(unitId);
  // Load ignores a unit that holds an ad, so the flag has to go first. If a load is already
  // running, that one serves.
  unit.ready = false;
  Load(unit.format, unitId);
}

void SimulatedAdUnits::SetViewPosition(const std::string& unitId, float xDp, float yDp) {
  Unit& unit = units_.at(unitId);
  unit.rect.x = xDp;
  unit.rect.y = yDp;
  UpdateView(unit, unitId);
}

AdViewRect SimulatedAdUnits::ViewRect(const std::string& unitId) const {
  const auto found = units_.find(unitId);
  return found == units_.end() ? AdViewRect{} : found->second.rect;
}

// Brings the placeholder in line with the unit: on screen only while the view is both wanted and
// holding an ad. The placeholder is created the first time that happens, then hidden and shown
// again rather than replaced.
void SimulatedAdUnits::UpdateView(Unit& unit, const std::string& unitId) {
  const bool shown = unit.visible && unit.ready;
  const bool wasShown = unit.viewShown;
  unit.viewShown = shown;
  if (!shown) {
    if (unit.placeholder != nullptr) unit.placeholder->Hide();
    return;
  }
  if (unit.placeholder == nullptr) {
    const AdFormat format = unit.format;
    unit.placeholder = &AdViewPlaceholder::Create(
        engine::EnumToName(format) + "Placeholder", [weak = weak_from_this(), format, unitId] {
          auto self = weak.lock();
          if (!self) return;
          // Looked up at the click, not captured, so a placement changed since the placeholder was
          // made is the one reported.
          const AdDetails details = self->Details(self->units_.at(unitId), unitId);
          self->Tell(format, &AdEvents::clicked, details);
        });
  }
  unit.placeholder->Show(unit.rect, settings_.ScreenDensity(), engine::EnumToName(unit.format) + " ad - " + unit.placement);
  // Moving a view that is already on screen redraws it above but pays nothing more.
  if (wasShown) return;
  // One paid impression each time the view appears with an ad.
  const AdDetails details = Details(unit, unitId);
  Tell(unit.format, &AdEvents::revenuePaid, details);
}

}  // namespace platform::ads
