#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/EnumNames.h"
#include "platform/device/DeviceBridge.h"

namespace Corvath::Device {

enum class IdType : std::int32_t { IDFA = 0, GAID = 1, IDFV = 2, AppSetId = 3, Editor = 4 };

struct AdvertisingIdResult {
  std::optional<std::string> id;
  IdType idType = IdType::Editor;
};

// The platform's app-set id; none when the platform's service fails or has not answered within
// `timeLimitSeconds` (a warning is logged either way).
class AppSetIdHelper {
 public:
  static engine::Task<std::optional<std::string>> GetAppSetId(std::shared_ptr<platform::IDeviceBridge> bridge,
                                                              double timeLimitSeconds);
};

// The app-set id, or the advertising id when the app-set id is missing or all zeros. Neither platform
// request has a deadline of its own: an answer later than `timeLimitSeconds`, for each, counts as none.
class AdvertisingIdHelper {
 public:
  static constexpr double AdvertisingIdTimeLimitSeconds = 5;

  static engine::Task<AdvertisingIdResult> GetUniqueId(std::shared_ptr<platform::IDeviceBridge> bridge,
                                                        double timeLimitSeconds = AdvertisingIdTimeLimitSeconds);

 private:
  static engine::Task<std::optional<std::string>> GetAdvertisingId(std::shared_ptr<platform::IDeviceBridge> bridge,
                                                                   double timeLimitSeconds);
};

}  // namespace Corvath::Device

MORDANE_ENUM_NAMES(Corvath::Device::IdType, {Corvath::Device::IdType::IDFA, "IDFA"},
                   {Corvath::Device::IdType::GAID, "GAID"}, {Corvath::Device::IdType::IDFV, "IDFV"},
                   {Corvath::Device::IdType::AppSetId, "AppSetId"}, {Corvath::Device::IdType::Editor, "Editor"});
