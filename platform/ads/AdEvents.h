#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::ads {

// What a network tells about one ad: on load, display, click, revenue and close.
struct AdDetails {
  std::string unitId;
  // The network's own text for the format.
  std::string format;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  // Absent when the network does not report it for this callback.
  std::optional<double> revenue;
  std::string country;
};

// A failed load or display.
struct AdError {
  int code = 0;
  // The network's name for the code (empty where the network has none).
  std::string codeName;
  int mediatedNetworkErrorCode = 0;
  std::string message;
  std::string mediatedNetworkErrorMessage;
};

// One listener's callbacks for one format; any may be left empty. Every listener of the format is told.
struct AdEvents {
  std::function<void(const AdDetails&)> loaded;
  std::function<void(const std::string& unitId, const AdError&)> loadFailed;
  std::function<void(const AdDetails&)> displayed;
  std::function<void(const AdDetails&, const AdError&)> displayFailed;
  std::function<void(const AdDetails&)> clicked;
  std::function<void(const AdDetails&)> revenuePaid;
  std::function<void(const AdDetails&)> rewardReceived;
  std::function<void(const AdDetails&)> hidden;
};

using AdListenerId = std::uint64_t;

// A screen rectangle in density-independent units from the top left.
struct AdViewRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace platform::ads
