#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdEvents.h"

namespace platform::ads {

// The stand-in for a full-screen ad: a canvas above everything that takes every tap, with the format, the
// placement, a count-down, an ad body (a tap is a click) and a close control. While it shows, the game is
// in the background, as on a device. It closes itself when its time is up or at the player's close.
class FullScreenAdPlaceholder final : public engine::Component {
 public:
  // Above every window and overlay of the game.
  static constexpr int SortingOrder = 32000;

  struct Timeline {
    double lengthSeconds = 5;
    // When the player closes it early (a simulated close tap).
    std::optional<double> closedAtSeconds;
    // Rewarded ads: when the reward notice comes; none when the ad closes first.
    std::optional<double> rewardAtSeconds;
  };
  struct Callbacks {
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
  };

  // Opens one over the current scene, kept across scene loads.
  static FullScreenAdPlaceholder& Open(const std::string& format, const std::string& placement, Timeline timeline,
                                       Callbacks callbacks);

  // The player's close: ends the ad now. Runs the close callback once.
  void Close();

 protected:
  void Update() override;

 private:
  void Build(const std::string& format, const std::string& placement);
  void UpdateCountdown(double elapsed);

  Timeline timeline_;
  Callbacks callbacks_;
  double openedAt_ = 0;
  bool rewarded_ = false;
  bool closed_ = false;
  engine::Text* countdown_ = nullptr;
};

// The stand-in for a banner or a medium rectangle: a box at its rectangle (dp times the density, from the
// top left) above the game, naming the format and the placement; a tap on it is a click.
class AdViewPlaceholder final : public engine::Component {
 public:
  static constexpr int SortingOrder = 31000;

  static AdViewPlaceholder& Create(const std::string& name, std::function<void()> clicked);

  void Show(const AdViewRect& rectDp, float density, const std::string& label);
  void Hide();

 private:
  std::function<void()> clicked_;
  engine::RectTransform* box_ = nullptr;
  engine::Text* label_ = nullptr;
};

}  // namespace platform::ads
