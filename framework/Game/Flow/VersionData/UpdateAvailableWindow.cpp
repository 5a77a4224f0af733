/*
 * Builds the store link from the settings and opens it through the device bridge.
 */
#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"

#include <cctype>
#include <cstdio>

namespace Game::Flow {
namespace {

std::string EscapeQueryValue(const std::string& text) {
  std::string escaped;
  char hex[4];
  // Taken as unsigned char because isalnum is undefined for negative values, which bytes above 127
  // could give.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      // A space becomes "%20"; the four-byte buffer just holds the percent sign, two digits and
      // the terminator.
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned>(c));
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

std::string UpdateAvailableWindow::StorePageUrl(const StorePageSettings& store) {
  return store.StoreHost + "/store/apps/details?id=" + EscapeQueryValue(store.ApplicationId);
}

void UpdateAvailableWindow::OpenStore() {
  if (store_ && bridge_) bridge_->OpenUrl(StorePageUrl(*store_));
}

}  // namespace Game::Flow
