/*
 * Starts the ad adapters and chooses which one serves a request. Initialize only subscribes; the
 * adapters start when InitialiseAdMediators arrives, and a choice by level is made when
 * UpdateAdMediatorProvider arrives. GetMediator by type then returns the default, the adapter
 * stored for the level, or the one with the highest loaded revenue, depending on the
 * configuration. Both kinds of choice are announced with AdMediatorSelected.
 */
#include "ads/Advertiser/AdMediatorProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Game/Flow/StartupSignals.h"

namespace Corvath::Ads {

namespace {

// Revenue ranking: an adapter not initialised, or without an entry for the format, ranks last.
std::optional<double> RankedRevenue(const IAdMediator& mediator, AdType type) {
  // An empty optional compares below every number, so an adapter with a loaded ad of revenue 0
  // still beats one with no ad.
  if (!mediator.IsInitialized()) return std::nullopt;
  const auto& loaded = mediator.LoadedAdsInfo();
  const auto found = loaded.find(type);
  if (found == loaded.end()) return std::nullopt;
  return found->second.Revenue;
}

}  // namespace

void AdMediatorProvider::Initialize() {
  subscriptions_.push_back(signals_->Subscribe<UpdateAdMediatorProvider>(
      [this](const UpdateAdMediatorProvider& update) { OnUpdate(update); }));
  subscriptions_.push_back(signals_->Subscribe<Game::Flow::InitialiseAdMediators>([this] { InitialiseMediators(); }));
}

void AdMediatorProvider::InitialiseMediators() {
  for (const auto& mediator : mediators_) {
    // The listener is added before Initialize so that an adapter reporting ready during that call
    // is not missed. Until the first report the default is null, and requests by type can return
    // null.
    mediator->AddInitializedListener([this] { defaultMediator_ = GetMediator(std::string(DefaultMediator)); });
    mediator->Initialize();
  }
}

std::shared_ptr<IAdMediator> AdMediatorProvider::GetMediator(const std::string& name) {
  const auto found = std::find_if(mediators_.begin(), mediators_.end(),
                                  [&name](const auto& mediator) { return mediator->Name() == name; });
  return found == mediators_.end() ? nullptr : *found;
}

std::shared_ptr<IAdMediator> AdMediatorProvider::ServingOrDefault(const std::shared_ptr<IAdMediator>& chosen) const {
  // Readiness is tested on each request, so a chosen adapter that becomes ready later takes over
  // from the default without a new selection.
  return chosen && chosen->IsInitialized() ? chosen : defaultMediator_;
}

std::shared_ptr<IAdMediator> AdMediatorProvider::GetMediator(AdType type) {
  const auto& config = configs_->AdMediatorsProviderConfig;
  // These formats stay with the default adapter whatever the selection type is.
  if (!config.IsEnabled || type == AdType::Banner || type == AdType::Mrec || type == AdType::AppOpen) {
    return defaultMediator_;
  }
  switch (config.SelectionType) {
    case AdMediatorUsageType::ByLevelNumber:
      return ServingOrDefault(selectedMediator_);
    case AdMediatorUsageType::ByRevenueValue:
      return ByRevenue(type);
  }
  return defaultMediator_;
}

// Each call ranks the adapters afresh and fires a signal, so asking for an adapter in this mode
// has a visible effect.
std::shared_ptr<IAdMediator> AdMediatorProvider::ByRevenue(AdType type) {
  if (mediators_.empty()) return nullptr;
  // The first of the highest: equal revenues keep the binding order.
  const auto best = std::max_element(mediators_.begin(), mediators_.end(), [type](const auto& a, const auto& b) {
    return RankedRevenue(*a, type) < RankedRevenue(*b, type);
  });
  const std::shared_ptr<IAdMediator>& chosen = *best;
  AdMediatorSelected selected;
  selected.SelectionType = "ByRevenueValue";
  selected.SelectedAdMediator = chosen->Name();
  selected.AdType = engine::EnumToName(type);
  selected.Revenue = RankedRevenue(*chosen, type).value_or(0);
  signals_->Fire(selected);
  return chosen;
}

void AdMediatorProvider::OnUpdate(const UpdateAdMediatorProvider& update) {
  // Any mode other than the two named here falls back to the sort level number.
  const int level = update.CurrentMode == "TimeAttack" ? update.TimeAttackLevelNumber
                    : update.CurrentMode == "Mordane"  ? update.MordaneLevelNumber
                                                       : update.SortLevelNumber;
  engine::Log::Info("Ad mediator update level=" + std::to_string(level) + ", mode=" + update.CurrentMode);
  const auto& config = configs_->AdMediatorsProviderConfig;
  if (!config.IsEnabled || config.SelectionType != AdMediatorUsageType::ByLevelNumber || !config.SelectionLevels) {
    return;
  }
  for (const auto& entry : *config.SelectionLevels) {
    // The first matching entry decides, so overlapping entries depend on their order. A level that
    // matches none leaves the previous choice in place.
    if (!entry.Matches(level)) continue;
    selectedMediator_ = GetMediator(entry.MediatorName);
    // An unknown adapter name clears the choice: no signal is fired and the default serves from
    // then on.
    if (selectedMediator_) {
      AdMediatorSelected selected;
      selected.SelectionType = "ByLevelNumber";
      selected.SelectedAdMediator = selectedMediator_->Name();
      selected.Mode = update.CurrentMode;
      selected.Level = level;
      signals_->Fire(selected);
    }
    engine::Log::Info("Selected ad mediator " + entry.MediatorName);
    return;
  }
}

}  // namespace Corvath::Ads
