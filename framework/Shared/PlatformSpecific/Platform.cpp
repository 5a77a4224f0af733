/*
 * Fills the platform settings from JSON and builds the store address with the application id
 * percent-escaped.
 */
#include "framework/Shared/PlatformSpecific/Platform.h"

#include <cctype>
#include <cstdio>

namespace VelloricGames::PlatformSpecific {

void from_json(const nlohmann::json& json, PlatformSettings& settings) {
  // A missing key keeps the value already in the settings, so the default page address survives.
  settings.storePageAddress = json.value("storePageAddress", settings.storePageAddress);
  settings.applicationId = json.value("applicationId", settings.applicationId);
}

std::string AndroidPlatform::StoreUrl() const {
  return settings_->storePageAddress + "?id=" + EscapeUriComponent(Identifier());
}

std::string EscapeUriComponent(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    // isalnum is undefined for most negative values, so the byte is made unsigned first.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      // Room for three characters and the terminator: '&' is 0x26 and becomes "%26".
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace VelloricGames::PlatformSpecific
