/*
 * Keeps each requested address in call order and logs it, opening nothing.
 */
#include "platform/device/IUrlOpener.h"

#include "engine/core/Log.h"

namespace platform::device {

void RecordingUrlOpener::OpenUrl(const std::string& url) {
  opened_.push_back(url);
  engine::Logger("UrlOpener").Info("Open " + url);
}

}  // namespace platform::device
