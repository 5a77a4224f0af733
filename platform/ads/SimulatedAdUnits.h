#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkSettings.h"

namespace platform::ads {

class AdViewPlaceholder;

// The ad units of one simulated network: loads that end as the settings say, shows through the on-screen
// placeholders, and the network's callbacks to every listener of the format, on the main thread. Create it
// with std::make_shared.
class SimulatedAdUnits final : public std::enable_shared_from_this<SimulatedAdUnits> {
 public:
  // How the network names formats and error codes in its callbacks.
  struct Vocabulary {
    std::function<std::string(AdFormat)> formatText;
    std::function<std::string(int code)> errorCodeName;
  };
  // The codes the simulation itself reports.
  static constexpr int NotReadyCode = 409;
  static constexpr int AlreadyShowingCode = 423;

  SimulatedAdUnits(AdNetworkSettings settings, Vocabulary vocabulary)
      : settings_(std::move(settings)), vocabulary_(std::move(vocabulary)) {}

  const AdNetworkSettings& Settings() const { return settings_; }

  AdListenerId AddListener(AdFormat format, AdEvents events);
  void RemoveListener(AdListenerId id);
  // Every shown ad's paid impression, after the format's revenue callback.
  void SetImpressionListener(std::function<void(const AdDetails&)> listener) { impression_ = std::move(listener); }

  // Loads the unit after the format's load delay; does nothing while it loads or holds an ad.
  void Load(AdFormat format, const std::string& unitId);
  bool IsReady(const std::string& unitId) const;
  // Shows the unit's loaded ad over the game; a unit with none, or a second full-screen ad, fails to
  // display.
  void Show(AdFormat format, const std::string& unitId, const std::string& placement);
  bool IsShowingFullScreen() const { return showing_; }

  // Banner and medium-rectangle views: created at the bottom centre, hidden until shown; a shown view
  // appears once it holds an ad.
  void CreateView(AdFormat format, const std::string& unitId, float widthDp, float heightDp);
  void ShowView(const std::string& unitId, const std::string& placement);
  void HideView(const std::string& unitId);
  // Starting the refresh loads the view again.
  void StartRefresh(const std::string& unitId);
  void SetViewPosition(const std::string& unitId, float xDp, float yDp);
  AdViewRect ViewRect(const std::string& unitId) const;

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
    AdOutcome outcome;
    std::size_t nextOutcome = 0;
    std::shared_ptr<engine::Random> random;
    std::string placement;
    // Views only.
    bool isView = false;
    bool visible = false;
    bool viewShown = false;
    AdViewRect rect;
    AdViewPlaceholder* placeholder = nullptr;
  };

  Unit& UnitFor(AdFormat format, const std::string& unitId);
  AdOutcome NextOutcome(Unit& unit);
  void CompleteLoad(const std::string& unitId);
  AdDetails Details(const Unit& unit, const std::string& unitId) const;
  AdError ErrorOf(int code, int mediatedCode, std::string message, std::string mediatedMessage) const;
  void FailDisplay(Unit& unit, const std::string& unitId, AdError error);
  void OpenPlaceholder(Unit& unit, const std::string& unitId);
  void UpdateView(Unit& unit, const std::string& unitId);
  template <class Callback, class... Args>
  void Tell(AdFormat format, Callback AdEvents::*callback, const Args&... args);

  AdNetworkSettings settings_;
  Vocabulary vocabulary_;
  std::map<std::string, Unit> units_;
  std::vector<std::pair<AdListenerId, std::pair<AdFormat, AdEvents>>> listeners_;
  AdListenerId nextListener_ = 1;
  std::function<void(const AdDetails&)> impression_;
  bool showing_ = false;
};

}  // namespace platform::ads
